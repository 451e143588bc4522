#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class Buff;

// The buffs a skill gives the skill's targets (templates: the buff container clones them).
class SkillBehaviourTargetBuffable : public SkillBehaviour {
public:
    SkillBehaviourTargetBuffable();
    ~SkillBehaviourTargetBuffable() override;

    std::vector<std::shared_ptr<Buff>> buffs;

    const std::vector<std::shared_ptr<Buff>>& GetBuffs() const { return buffs; }
    // The first buff that is a T (kinds derived from T count), or null.
    template <class T>
    std::shared_ptr<T> GetBuff() const
    {
        for (const auto& buff : buffs) {
            if (auto typed = std::dynamic_pointer_cast<T>(buff)) return typed;
        }
        return nullptr;
    }

    // "buffs".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
