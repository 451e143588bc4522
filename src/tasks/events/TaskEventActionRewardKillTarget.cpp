/*
 * Runs the base reward routine, then hands the reward's GUIDs to the player's record one by one
 * and reports how many there were.
 */
#include "tasks/events/TaskEventActionRewardKillTarget.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "timelines/StepUIDungeonEventDialogAddRewardTargetKill.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardKillTarget::Execute()
{
    co_yield TaskEventActionReward::Execute();
    Entities::NodePlayer* side = RequirePlayer("TaskEventActionRewardKillTarget");
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (!record || !reward) co_return;
    int count = 0;
    for (const auto& guid : reward->GetTargetsToKill()) {
        record->AddTargetToKill(guid);
        // Counts GUIDs handed over, not new entries: three GUIDs with one already listed still
        // give 3.
        ++count;
    }
    if (count > 0) AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardTargetKill>(reward->targetType, count));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
