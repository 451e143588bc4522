#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/SkillBehaviourTag.h"

namespace Cindral::Dungeon::Data {

// The holder answers attacks by running its skill tagged `skillTag`, before any counter move or
// counter-attack. A holder keeps at most one.
class BuffCounterExecuteSkill : public BuffClass<BuffCounterExecuteSkill>, public virtual IBuffSingleton {
public:
    // 0 until content names a tag.
    SkillBehaviourTag::TAG skillTag = SkillBehaviourTag::TAG{0};

    std::shared_ptr<Buff> Clone() const override;
    // "skillTag": 0 or a known tag.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
