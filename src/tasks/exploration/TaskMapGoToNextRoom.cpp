/*
 * Turns one move between joined rooms into timeline steps and state changes. It waits for earlier
 * steps to end, finds the road from the side's recorded room, and orients it into startRoom,
 * endRoom and path. It then queues a walk for each pointer and waits again until the timeline is
 * empty. The idle, the awakening cost and the change of current room follow in that order, so the
 * side's record keeps the old room during the walk. The static NodeDungeonPointer::isMoving is
 * raised for the walk and lowered at the end.
 */
#include "tasks/exploration/TaskMapGoToNextRoom.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepWait.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "saves/GameplayConfig.h"
#include "tasks/battle/ActionNodeDungeonPointerSetPosition.h"
#include "tasks/battle/ActionNodePlayerGoToRoom.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "timelines/StepNodeDungeonPointerMove.h"
#include "timelines/StepRoadTileFocus.h"
#include "ui/input/ControllerManager.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

constexpr const char* kWalkSound = "event:/UI/UI_EXPLORATION/M_EXPLO_MarcheForgewright_Standart";
constexpr const char* kShortWalkSound = "event:/UI/UI_EXPLORATION/M_EXPLO_MarcheForgewright_Courte";
constexpr float kPointerDelay = 0.2f;
constexpr float kPointerSpeed = 3.0f;

// Needs a non-null room. The rooms passed in come from FindConnection, which skips a road lacking
// either end.
glm::vec3 WorldOf(const RoomTile* room) { return room->GetGameObject()->GetTransform().Position(); }

} // namespace

RoomConnection* TaskMapGoToNextRoom::FindConnection(const Map* map, glm::vec2 from, glm::vec2 to)
{
    if (!map) return nullptr;
    for (RoomConnection* connection : map->GetRoomConnections()) {
        const RoomTile* first = connection ? connection->GetRoom1() : nullptr;
        const RoomTile* second = connection ? connection->GetRoom2() : nullptr;
        if (!first || !second) continue;
        const glm::vec2 a = first->GetPosition();
        const glm::vec2 b = second->GetPosition();
        // The match ignores direction, so the caller must work out which end it starts from.
        // Positions are compared exactly, without tolerance.
        if ((a == from && b == to) || (b == from && a == to)) return connection;
    }
    return nullptr;
}

Brasswick::Engine::Routine TaskMapGoToNextRoom::Execute()
{
    using Blackbox::Timelines::TimelineConfig;
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskMapGoToNextRoom] no map; the squad does not move");
        co_return;
    }
    // Steps queued earlier finish first, so the side's room is read after them.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (!record) {
        Brasswick::Engine::Log::Warning("[TaskMapGoToNextRoom] no player side; the squad does not move");
        co_return;
    }
    roomConnection = FindConnection(item, record->room, roomPosition);
    if (!roomConnection) {
        // Lowered on refusal as well, since rooms cannot be chosen while it is up.
        NodeDungeonPointer::isMoving = false;
        Brasswick::Engine::Log::Error("[TaskMapGoToNextRoom] no road joins the current room to the target room; "
                                      "the move is refused");
        co_return;
    }
    // For a road stored as (2, 1) to (3, 1) and a squad in (3, 1), forward is false, so startRoom
    // is the tile at (3, 1) and endRoom the one at (2, 1).
    const bool forward = roomConnection->GetRoom1()->GetPosition() == record->room;
    startRoom = forward ? roomConnection->GetRoom1() : roomConnection->GetRoom2();
    endRoom = forward ? roomConnection->GetRoom2() : roomConnection->GetRoom1();

    path = roomConnection->GetPath(startRoom, true);
    // On a gamepad the camera jumps to the midpoint between both rooms: centres at x = 0 and x =
    // 10 put it at x = 5.
    if (UI::ControllerManager::GetControllerType() == UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
        auto halfway = std::make_shared<Blackbox::Steps::StepCameraCenter>(
            DungeonManager::ContainerCamera(), glm::mix(WorldOf(startRoom), WorldOf(endRoom), 0.5f), 0.0f);
        halfway->SetInstant();
        AppendStep(halfway);
    }
    // A path of 4 cells or more plays kWalkSound; 3 or fewer play kShortWalkSound.
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(path.size() >= 4 ? kWalkSound : kShortWalkSound, 0.0f));

    // The walk: nearest to the road first, the map's order among equals.
    NodeDungeonPointer::isMoving = true;
    std::vector<NodeDungeonPointer*> pointers;
    for (NodeDungeonPointer* pointer : item->GetCindralPointers()) {
        if (pointer && pointer->data) pointers.push_back(pointer);
    }
    // front() on an empty vector is undefined, so an empty path skips the sort and keeps the map's
    // order.
    if (!path.empty()) {
        const glm::vec2 first = path.front();
        std::stable_sort(pointers.begin(), pointers.end(), [first](const NodeDungeonPointer* a, const NodeDungeonPointer* b) {
            return glm::distance(a->data->position, first) < glm::distance(b->data->position, first);
        });
    }
    for (int i = 0; i < static_cast<int>(pointers.size()); ++i) {
        NodeDungeonPointer* pointer = pointers[i];
        const auto lane = TimelineConfig::GetCharacterLayer(i);
        // The delay counts from the start of the walk, not from the previous pointer: indices 0, 1
        // and 2 wait 0, 0.2 and 0.4 s, each on its own lane.
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kPointerDelay * static_cast<float>(i)), lane);
        std::vector<glm::vec3> worldPath;
        worldPath.reserve(path.size() + 1);
        for (const glm::vec2 cell : path) {
            // The cell the pointer already stands on is left out, so the walk does not begin with
            // a move to the same spot.
            if (cell != pointer->data->position) worldPath.push_back(item->GridToWorld(cell.x, cell.y, 0.0f));
        }
        glm::vec3 arrival(0.0f);
        // The call also fills arrival, the world point that ends the walk. With an empty path it
        // is the sole waypoint.
        const glm::vec2 cell = item->GetGridPositionForPointer(*endRoom, arrival, 0.0f);
        worldPath.push_back(arrival);
        // Added after the path loop, which must compare against the cell the pointer is leaving.
        AddAction(std::make_shared<Battle::Actions::ActionNodeDungeonPointerSetPosition>(pointer, cell));
        AppendStep(std::make_shared<Timelines::StepNodeDungeonPointerMove>(pointer, std::move(worldPath), kPointerSpeed), lane);
    }

    for (RoadTile* road : roomConnection->GetRoadTiles(startRoom)) {
        AppendStep(std::make_shared<Timelines::StepRoadTileFocus>(road));
    }
    // Holds back the tasks below until the pointers have arrived and the road steps are done.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // The rest the squad arrives in; the move's next task replaces it.
    co_yield Execute(std::make_shared<TaskExploIdle>());
    // The cost is asked for before the side enters the room; moving this below the room change
    // would ask it of a room already entered.
    co_yield Execute(std::make_shared<TaskDungeonAwakeIncrease>(
        Boot::GameplayConfig::GetVisitRoomAwakeCost(roomPosition.x, roomPosition.y)));
    AddAction(std::make_shared<Battle::Actions::ActionNodePlayerGoToRoom>(side, roomPosition, false));
    NodeDungeonPointer::isMoving = false;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
