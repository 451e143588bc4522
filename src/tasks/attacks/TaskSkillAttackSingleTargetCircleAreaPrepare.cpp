/*
 * Reorders the chain search's results so that the main target leads the list handed to the
 * execution.
 */
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"

#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"

namespace Cindral::Dungeon::Attacks::Tasks {

std::vector<TaskSkillAttackSingleTargetCircleAreaPrepare::TargetInfoPtr>
TaskSkillAttackSingleTargetCircleAreaPrepare::GetAttackableTargets() const
{
    std::vector<TargetInfoPtr> targets;
    const SearchPtr chain = GetTargetSearchChain(targetDestroyableInfo);
    // Returns before the selected target's info is dereferenced below.
    if (!chain) return targets;
    Entities::INodeDestroyable* main = targetDestroyableInfo->GetTarget();
    for (const TargetInfoPtr& info : chain->GetTargets()) {
        if (info && info->GetTarget() == main) {
            targets.push_back(info);
            // Stopping at the first match and filtering the main target out of the second pass
            // keeps it from appearing twice: B, A, C, A with main target A becomes A, B, C.
            break;
        }
    }
    for (const TargetInfoPtr& info : chain->GetTargets()) {
        if (info && info->GetTarget() != main) targets.push_back(info);
    }
    return targets;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
