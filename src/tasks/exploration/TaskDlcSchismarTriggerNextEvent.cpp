/*
 * Picks one child task per run: the trigger of the chain's first open event, or the battle start.
 * It stores no position of its own; progress is read from the events' ended flags, so each run
 * scans again from the head of the list.
 */
#include "tasks/exploration/TaskDlcSchismarTriggerNextEvent.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskDlcSchismarStartBattle.h"
#include "tasks/exploration/TaskINodeDungeonEventTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDlcSchismarTriggerNextEvent::Execute()
{
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    Entities::NodePlayer* player = DungeonManager::GetCindral();
    const std::shared_ptr<Entities::NodePlayerData> data = player ? player->GetNodePlayerData() : nullptr;
    Entities::INodeDungeonEvent* next = nullptr;
    if (data) {
        for (const std::shared_ptr<Entities::INodeDungeonEvent>& node : data->dlcSchismarEvents) {
            // Null entries are passed over like ended ones: for ended, null, open, open the third
            // entry is chosen.
            if (node && !node->GetIsEnded()) {
                next = node.get();
                break;
            }
        }
    }
    // A missing player side or missing data also arrives here, with next still null.
    if (!next) {
        co_yield Execute(std::make_shared<TaskDlcSchismarStartBattle>());
        co_return;
    }
    co_yield Execute(std::make_shared<TaskINodeDungeonEventTrigger>(next));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
