/*
 * Applies one computed hit to a unit in a fixed order: a possible life reveal, the shields, then
 * the damage to the target. Actions carry the changes of state and steps the display, and only the
 * removal of a used-up shield is waited for.
 */
#include "tasks/unitturn/TaskINodeDestroyableDamage.h"

#include "actions/ActionBuffShieldDamage.h"
#include "actions/ActionINodeDestroyableDamage.h"
#include "actions/ActionINodeDestroyableRevealLife.h"
#include "blackbox/StepWait.h"
#include "data/BuffBattleScout.h"
#include "data/BuffContainer.h"
#include "data/BuffShield.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/INodeSkillable.h"
#include "grid/HitInfoShield.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepINodeBuffableRefresh.h"

#include <optional>
#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeDestroyableDamage::TaskINodeDestroyableDamage(Entities::INodeDestroyable* unit,
                                                       std::shared_ptr<const Grids::IHitInfo> hitInfo, Data::ISkill* skill)
    : TaskItem(unit), hitInfo(std::move(hitInfo)), skill(skill)
{
}

// Returns the task itself so that the setters can be chained; Execute passes the value on to the
// damage action.
TaskINodeDestroyableDamage& TaskINodeDestroyableDamage::SetDisableDialog(bool value)
{
    disableDialog = value;
    return *this;
}

TaskINodeDestroyableDamage& TaskINodeDestroyableDamage::SetDisableDialogDamage(bool value)
{
    disableDialogDamage = value;
    return *this;
}

Brasswick::Engine::Routine TaskINodeDestroyableDamage::Execute()
{
    if (!item || !hitInfo) co_return;
    const auto& info = hitInfo->GetInfo();
    if (hitInfo->HasHit() && info) {
        auto* scout = dynamic_cast<Entities::INodeBuffable*>(info->Source());
        // The reveal needs a real hit, a source carrying the scout buff and a target not yet
        // scanned. A source that cannot hold buffs fails the cast and is skipped.
        if (scout && scout->GetBuffs().template Has<Data::BuffBattleScout>() && !Entities::INodeDestroyableExtensions::IsScanned(item)) {
            AddAction(std::make_shared<Actions::ActionINodeDestroyableRevealLife>(item, true));
        }
    }

    for (const Grids::HitInfoShield& shield : hitInfo->GetShieldDamages()) {
        if (shield.damage == 0 || !shield.buff) continue;
        AddAction(std::make_shared<Actions::ActionBuffShieldDamage>(shield.nodeBuffable, shield.buff, shield.damage));
        // Read after the shield action is added. An amount of 3 only refreshes the display; 0 runs
        // the removal task, which finishes before the next shield is handled.
        if (shield.buff->shieldAmount != 0) {
            AppendStep(std::make_shared<Timelines::StepINodeBuffableRefresh>(shield.nodeBuffable));
        } else {
            co_yield Task::Execute(
                std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(shield.nodeBuffable, shield.buff, std::nullopt));
        }
    }

    // Also added when HasHit is false. Without hit details the task's own unit is the target.
    auto damage = std::make_shared<Actions::ActionINodeDestroyableDamage>(info ? info->GetTarget() : item, hitInfo, skill);
    damage->SetDisableDialog(disableDialog).SetDisableDialogDamage(disableDialogDamage);
    AddAction(damage);

    if (Entities::INodePlayerExtensions::IsCindral(item)) {
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(2.5f));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(item));
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
