/*
 * Resolves the event's node as a door, picks the room on the other side of it and hands the walk
 * to TaskMapGoToRoom. The checks run in order: a node that is not a door, then no map, then two
 * rooms with no connection. The first two leave without queuing anything. The other two paths both
 * close the event page and finish with TaskExploRefreshIdle.
 */
#include "tasks/events/TaskEventActionDoor.h"

#include "entities/INodeDungeonEventDoor.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/core/Log.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/TaskExploRefreshIdle.h"
#include "tasks/exploration/TaskMapGoToNextRoom.h"
#include "tasks/exploration/TaskMapGoToRoom.h"
#include "timelines/StepUIDungeonEventHide.h"
#include "timelines/StepUIExploControlShow.h"

#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionDoor::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    auto* door = dynamic_cast<Entities::INodeDungeonEventDoor*>(nodeEvent);
    if (!door) co_return;
    Map* map = DungeonManager::map.get();
    if (!map) {
        Brasswick::Engine::Log::Warning("[TaskEventActionDoor] no exploration map; the door leads nowhere");
        co_return;
    }
    const Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    // With no player record the first room counts as the current one, so the target becomes the
    // second.
    const glm::vec2 current = record ? record->room : door->GetRoom1();
    if (!TaskMapGoToNextRoom::FindConnection(map, door->GetRoom1(), door->GetRoom2())) {
        const auto event = nodeEvent->GetDungeonEvent();
        Brasswick::Engine::Log::Error("[TaskEventActionDoor] event '" + (event ? event->name : std::string("?")) +
                                      "' stands on a door whose rooms no road joins; the squad stays");
        // No walk follows on this path, so the moving flag is cleared here before the page closes
        // and the idle state is refreshed.
        NodeDungeonPointer::isMoving = false;
        AppendStep(std::make_shared<Timelines::StepUIExploControlShow>());
        AppendStep(std::make_shared<Timelines::StepUIDungeonEventHide>());
        co_yield Task::Execute(std::make_shared<TaskExploRefreshIdle>());
        co_return;
    }
    // For a door between (2,3) and (3,3), a squad in (2,3) is sent to (3,3); a squad in (3,3) gets
    // (3,3), the room it is already in.
    const glm::vec2 target = door->GetRoom1() == current ? door->GetRoom2() : current;
    // The door's page closes before the squad walks, as a fight's does before its battle.
    AppendStep(std::make_shared<Timelines::StepUIExploControlShow>());
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventHide>());
    co_yield Task::Execute(std::make_shared<TaskMapGoToRoom>(map, target, false));
    co_yield Task::Execute(std::make_shared<TaskExploRefreshIdle>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
