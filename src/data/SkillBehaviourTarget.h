#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class SkillBehaviourTargetInfo;

// The targeting rules of a skill, in order: the first is its default, the second serves a
// second effect.
class SkillBehaviourTarget : public SkillBehaviour {
public:
    SkillBehaviourTarget();
    ~SkillBehaviourTarget() override;

    std::vector<std::shared_ptr<SkillBehaviourTargetInfo>> targetInfos;

    // The rule at `index`, or null for an index outside the rules.
    std::shared_ptr<SkillBehaviourTargetInfo> GetInfo(int index) const;
    // The rule at index 0, or null without one.
    std::shared_ptr<SkillBehaviourTargetInfo> GetDefaultInfo() const { return GetInfo(0); }

    // "targetInfos".
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // Binds each rule, in order, to this behaviour's skill.
    void InitializeKind() override;
};

} // namespace Cindral::Dungeon::Data
