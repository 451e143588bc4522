/*
 * Queues one spend action for pointSpent points against the player's side. pointSpent goes to the
 * action as it was set, with no clamp here; a mission without a player side gets a warning and no
 * action.
 */
#include "tasks/events/TaskEventActionConsumeCognitionPoint.h"

#include "actions/ActionNodePlayerTacticalPointSpend.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionConsumeCognitionPoint::Execute()
{
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    if (!side) {
        Brasswick::Engine::Log::Warning("[TaskEventActionConsumeCognitionPoint] no player side in this mission: nothing is spent");
        co_return;
    }
    AddAction(std::make_shared<Actions::ActionNodePlayerTacticalPointSpend>(side, nullptr, pointSpent, true));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
