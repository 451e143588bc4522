#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <memory>

namespace Cindral::Dungeon::Actions {
class ActionINodeAttack;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// One projectile per target, staggered: the common strike of the cone volley and of the line
// attack. After the framing, the owner's turn toward the targets and the weapon's start, each
// result j plays on character lane j: its turn toward the owner, the wait for the default
// lane, j staggers, then its shot with its own roll (a landed hit, a dodge past it to a miss
// point, or the disintegration of a revivable corpse). Results no longer targetable are
// skipped but still count for the stagger. The shapes add what comes around it.
class TaskSkillAttackProjectilesExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute {
public:
    using HitInfoPtr = std::shared_ptr<const Grids::IHitInfo>;
    using ActionPtr = std::shared_ptr<Actions::ActionINodeAttack>;

    static constexpr float LOOK_AT_SPEED = 360.0f;
    static constexpr float DODGE_WAIT = 0.1f;
    static constexpr float CORPSE_AIM_HEIGHT = 0.3f;
    static constexpr float CORPSE_WAIT = 1.0f;
    static constexpr float END_WAIT = 1.0f;
    static constexpr float DEFAULT_STAGGER = 0.1f;

    ~TaskSkillAttackProjectilesExecute() override;

    // The stagger in seconds between the shots of consecutive results.
    virtual float WaitBetweenProjectiles() const { return DEFAULT_STAGGER; }

protected:
    TaskSkillAttackProjectilesExecute();
    TaskSkillAttackProjectilesExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);

    Brasswick::Engine::Routine StartAttack() override;
    // Run after a landing hit's shot is queued; nothing here.
    virtual Brasswick::Engine::Routine Hit();
    // The action just made and added, before the framing: nothing here.
    virtual void PrepareAction(Actions::ActionINodeAttack& /*action*/) {}
    // The shots after the targets' (the volley's at free cells): none here.
    virtual void ExtraProjectiles(Actions::ActionINodeAttack& /*action*/) {}

    Brasswick::Engine::Routine Attack();
    Brasswick::Engine::Routine Dodge(const ActionPtr& action, const TargetInfoPtr& info, LAYER layer, HitInfoPtr hitInfo);
    Brasswick::Engine::Routine Disintegrate(const ActionPtr& action, const TargetInfoPtr& info, LAYER layer);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
