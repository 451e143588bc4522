/*
 * Wraps a move between hiding the map around the target and displaying it again. The start
 * placement and the road walk are separate tasks, chosen by isStart, and both sit between the same
 * hide and display tasks. Each task is yielded to in turn, so the display comes after the side's
 * room has changed.
 */
#include "tasks/exploration/TaskMapGoToRoom.h"

#include "blackbox/StandInText.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/TaskMapGoToNextRoom.h"
#include "tasks/exploration/TaskMapGoToStartRoom.h"
#include "tasks/exploration/TaskMapRoomDisplay.h"
#include "tasks/exploration/TaskMapRoomHide.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

std::string Cell(glm::vec2 position)
{
    return "(" + Blackbox::StandInText::Number(position.x) + ", " + Blackbox::StandInText::Number(position.y) + ")";
}

} // namespace

Brasswick::Engine::Routine TaskMapGoToRoom::Execute()
{
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskMapGoToRoom] no map; the squad does not move");
        co_return;
    }
    // The start placement needs no road and no current room, so it skips these checks.
    if (!isStart) {
        // Checked before the map is hidden around the target, so a refused move leaves the map
        // as it stood.
        Entities::NodePlayer* side = DungeonManager::GetCindral();
        const auto record = side ? side->GetNodePlayerData() : nullptr;
        if (!record) {
            Brasswick::Engine::Log::Warning("[TaskMapGoToRoom] no player side; the squad does not move");
            co_return;
        }
        // Used here as a yes or no. TaskMapGoToNextRoom repeats the search after its own wait,
        // because it needs the road itself.
        if (!TaskMapGoToNextRoom::FindConnection(item, record->room, roomPosition)) {
            NodeDungeonPointer::isMoving = false;
            Brasswick::Engine::Log::Error("[TaskMapGoToRoom] " +
                                          (requestedBy.empty() ? std::string("a move") : "the event " + requestedBy) +
                                          " asks for room " + Cell(roomPosition) + ", which no road joins to room " +
                                          Cell(record->room) + "; the move is refused");
            co_return;
        }
    }
    co_yield Execute(std::make_shared<TaskMapRoomHide>(item, roomPosition));
    if (isStart) {
        co_yield Execute(std::make_shared<TaskMapGoToStartRoom>(item, roomPosition));
    } else {
        co_yield Execute(std::make_shared<TaskMapGoToNextRoom>(item, roomPosition));
    }
    co_yield Execute(std::make_shared<TaskMapRoomDisplay>(item, roomPosition));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
