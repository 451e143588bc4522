/*
 * Passes the cone's search from the aiming task to the execution that will fire the volley. The
 * hand-over depends on the execution's runtime type, so subclasses of the volley such as the area
 * blow receive it too.
 */
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"

#include "platform/core/Log.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackConeAreaTargetMultiProjectilesPrepare::TaskSkillAttackConeAreaTargetMultiProjectilesPrepare() = default;

TaskSkillAttackConeAreaTargetMultiProjectilesPrepare::TaskSkillAttackConeAreaTargetMultiProjectilesPrepare(
    Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskSkillAttackConeAreaTargetsPrepare(owner, skill)
{
}

void TaskSkillAttackConeAreaTargetMultiProjectilesPrepare::AddAdditionnalInfo(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack& task)
{
    auto* volley = dynamic_cast<TaskSkillAttackConeAreaTargetMultiProjectilesExecute*>(&task);
    if (!volley) {
        Brasswick::Engine::Log::Error("Skill \"" + SkillName(GetSkill()) +
                                      "\": its attack template is not a volley execution; the cone's search is not handed");
        // Returning here leaves the execution without a search, and the error is the only sign of
        // it.
        return;
    }
    // The volley keeps its own shared pointer, so the search stays alive for it even after this
    // task is gone.
    volley->SetSearch(GetSearch());
}

} // namespace Cindral::Dungeon::Attacks::Tasks
