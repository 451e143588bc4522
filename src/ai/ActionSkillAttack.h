#pragma once

#include "ai/ActionINodeControllableSkill.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {
class ITaskNodeSkillableSkillAttack;
}

namespace Cindral::Dungeon::AI {

// Strikes the plan's destroyable target with the skill. The pre-check builds the task exactly
// as the run will and asks whether it can execute; that task is thrown away and the run builds
// a fresh one, after giving the plan's target result the skill's default rule. The weapon
// actions derive from it and build their task their own way (GetTask).
class ActionSkillAttack : public ActionINodeControllableSkill {
public:
    using AttackTask = std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack>;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    bool IsFailure() override;
    Brasswick::Engine::Routine Task() override;

    // Whether the plan lacks what GetTask reads: here the plan or its destroyable target.
    virtual bool MissesPlanTargets() const;
    // The skill's fresh attack execution with the plan's destroyable target added.
    virtual AttackTask GetTask();
};

} // namespace Cindral::Dungeon::AI
