#include "tasks/exploration/TaskDlcSchismarTriggerNextEvent.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskINodeDungeonEventTrigger.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDlcSchismarTriggerNextEvent::Execute()
{
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    Entities::NodePlayer* player = DungeonManager::GetCindral();
    const std::shared_ptr<Entities::NodePlayerData> data = player ? player->GetNodePlayerData() : nullptr;
    Entities::INodeDungeonEvent* next = nullptr;
    if (data) {
        for (Entities::INodeDungeonEvent* node : data->dlcSchismarEvents) {
            if (node && !node->GetIsEnded()) {
                next = node;
                break;
            }
        }
    }
    if (!next) {
        Brasswick::Engine::Log::Warning("[TaskDlcSchismarTriggerNextEvent] every event of the chain has ended; the chain's battle start is not built yet");
        co_return;
    }
    auto trigger = std::make_shared<TaskINodeDungeonEventTrigger>(next);
    co_yield Task::Execute(trigger);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
