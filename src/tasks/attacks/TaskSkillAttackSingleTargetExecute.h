#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// One weapon attack on one unit: the roll, then a landed hit, a dodge or miss that flies past
// to a miss point, or a strike on a revivable corpse that disintegrates it. The choreography
// plays on the attack lane (the first character lane), and the default lane waits for it at the
// end of every outcome. The base frames the attack (spirit, buffs, payment, counter-attack).
class TaskSkillAttackSingleTargetExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute {
public:
    using HitInfoPtr = std::shared_ptr<const Grids::IHitInfo>;

    static constexpr LAYER ATTACK_LAYER = MAIN_ATTACK_LAYER;
    static constexpr float LOOK_AT_SPEED = 360.0f;
    static constexpr float HIT_WAIT = MAIN_HIT_WAIT;
    static constexpr float DODGE_WAIT = 0.3f;
    static constexpr float CORPSE_AIM_HEIGHT = 0.3f;

    TaskSkillAttackSingleTargetExecute();
    TaskSkillAttackSingleTargetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackSingleTargetExecute() override;

    // The base's checks, and a main result whose unit can still be targeted: a killed unit
    // that cannot be revived, a fallen commander or no unit at all stops the attack unpaid.
    bool CanAttack() const override;

protected:
    Brasswick::Engine::Routine StartAttack() override;
    Brasswick::Engine::Routine AfterCounterAttack() override;
    // Run once the attack action is queued, in every outcome; nothing here.
    virtual Brasswick::Engine::Routine Hit();

    // The base's strike on the main target, with Hit after a landing hit's task.
    Brasswick::Engine::Routine AfterMainHit() override;
    Brasswick::Engine::Routine DodgeMainTarget(LAYER layer, HitInfoPtr hitInfo) override;
    Brasswick::Engine::Routine DisintegrateMainTarget(LAYER layer) override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
