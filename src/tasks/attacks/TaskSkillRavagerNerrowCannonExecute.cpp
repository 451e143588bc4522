/*
 * Queues the platform's weapon unload ahead of the single-target hit, so the unload does not
 * depend on the hit's outcome.
 */
#include "tasks/attacks/TaskSkillRavagerNerrowCannonExecute.h"

#include "actions/ActionNodeVexilRavagerWeaponUnload.h"
#include "entities/NodeVexilRavager.h"
#include "tasks/attacks/CannonOwnerError.h"

#include <memory>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillRavagerNerrowCannonExecute::Hit()
{
    auto* gun = dynamic_cast<Entities::NodeVexilRavager*>(item);
    if (gun) {
        AddAction(std::make_shared<Actions::ActionNodeVexilRavagerWeaponUnload>(gun));
    } else {
        // Only the unload is skipped here; the base hit below still runs.
        CannonOwnerError::Report(GetSkill(), item, "NodeVexilRavager");
    }
    co_yield TaskSkillAttackSingleTargetExecute::Hit();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
