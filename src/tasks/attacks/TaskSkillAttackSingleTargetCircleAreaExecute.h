#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {
class Step;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// An area blast on one chosen unit: the shot flies at the main target without a hit of its own,
// and when the main target's scene node raises its hit event the area effect plays around it;
// every listed unit, the main target first, is hit on its own character lane with its own roll,
// its hurt beginning when the effect starts and ending when it ends. Dead ones are
// disintegrated. The weapon classes give the area effect; here there is none.
class TaskSkillAttackSingleTargetCircleAreaExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute {
public:
    using StepPtr = std::shared_ptr<Blackbox::Steps::Step>;

    static constexpr LAYER EFFECT_LAYER = LAYER::INTERACTIVE_1;
    static constexpr float LOOK_AT_SPEED = 360.0f;
    static constexpr float HIT_WAIT = 1.0f;
    static constexpr float CORPSE_AIM_HEIGHT = 0.3f;
    static constexpr int AREA_RULE = 1;

    TaskSkillAttackSingleTargetCircleAreaExecute();
    TaskSkillAttackSingleTargetCircleAreaExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackSingleTargetCircleAreaExecute() override;

    // The base's checks, and a main target that can still be targeted.
    bool CanAttack() const override;

protected:
    Brasswick::Engine::Routine StartAttack() override;
    Brasswick::Engine::Routine AfterCounterAttack() override;

    // The area effect centred on the point and scaled by the vector; null for none, as here:
    // the hurts then start and end together once the main target is hit, with a warning.
    virtual StepPtr GetCircleVfxStep(const TargetInfoPtr& main, glm::vec3 centre, glm::vec3 scale);

    Brasswick::Engine::Routine Attack();
    Brasswick::Engine::Routine Hit();

private:
    // The hit event, then its end, raised on every listed unit in order.
    static void RaiseOnTargets(const std::vector<TargetInfoPtr>& targets, bool end);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
