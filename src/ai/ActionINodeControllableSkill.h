#pragma once

#include "ai/ActionINodeSkillable.h"
#include "ai/SharedTargetAction.h"
#include "data/SkillBehaviourTag.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Grids {
class TargetAction;
}

namespace Cindral::Dungeon::AI {

// The base of the actions that use one of the unit's skills, found by `skillTag` at every start.
// Its pre-checks, the first that holds failing the node: no such skill; a dead unit; the skill's
// use check refuses (CANT_ACTION passes only with ignoreCantDoActionError); the action's own
// IsFailure. The skill actions that act on a plan read it from `sharedTargetAction`.
class ActionINodeControllableSkill : public ActionINodeSkillable {
public:
    ActionINodeControllableSkill();
    ~ActionINodeControllableSkill() override;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    // The use check: NONE passes, CANT_ACTION only with ignoreCantDoActionError, nothing else.
    bool CanExecuteSKill() const;

    Data::ISkill* GetSkill() const { return skill.get(); }

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;

    // For the actions that carry out a plan: binds `sharedTargetAction`.
    void BindPlan(const Brasswick::Engine::BehaviourFieldReader& fields);
    // The plan the variable holds, or null.
    std::shared_ptr<Grids::TargetAction> Plan() const;

    std::shared_ptr<Data::ISkill> skill;
    Data::SkillBehaviourTag::TAG skillTag{};
    bool ignoreCantDoActionError = false;
    bool ignoreAggroMelee = false;
    std::shared_ptr<SharedTargetAction> sharedTargetAction;
};

} // namespace Cindral::Dungeon::AI
