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

    static constexpr LAYER ATTACK_LAYER = LAYER::CHARACTER_1;
    static constexpr float LOOK_AT_SPEED = 360.0f;
    static constexpr float HIT_WAIT = 1.0f;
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

    Brasswick::Engine::Routine Attack();
    Brasswick::Engine::Routine Dodge(LAYER layer, HitInfoPtr hitInfo);
    Brasswick::Engine::Routine Disintegrate(LAYER layer);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
