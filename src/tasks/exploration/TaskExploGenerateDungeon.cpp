/*
 * Builds the current mission's map in stages and repeats the whole build when a stage fails.
 * Execute loops over the attempts; Generate runs the room graph, SetupMap, the event placement and
 * GenerateMap in that order, as each stage needs what the one before it left. The stages share
 * DungeonManager's map and the task's members, and since routines return no value they report
 * through FailAttempt, whose flag is read after the wait. Fail clears a broken attempt before the
 * next begins.
 */
#include "tasks/exploration/TaskExploGenerateDungeon.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/DelaunayGeneration.h"
#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "framework/Libraries/MapLibrary.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/core/Random.h"
#include "platform/render/Bounds.h"
#include "platform/routines/FrameBudgetRoutine.h"
#include "platform/scene/GameObject.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/FloorRandom.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskExploGenerateRoom.h"
#include "tasks/exploration/TaskExploHideRooms.h"
#include "tasks/exploration/TaskExploSetupEvents.h"
#include "tasks/exploration/TaskExploSpawnEventDefault.h"
#include "tasks/exploration/TaskExploSpawnEventDoor.h"
#include "tasks/exploration/TaskExploSpawnEventGlyph.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

using Brasswick::DelaunayDungeon::DelaunayGeneration;
using Brasswick::DelaunayDungeon::Edge;
using Brasswick::DelaunayDungeon::Vertex;
using Brasswick::Engine::GameObject;

constexpr int kRoomSize = 5;
// Added on each side of the rooms' box, so the map is 20 units wider and higher than that box.
constexpr float kMargin = 10.0f;

// Null without a save or a campaign; Generate then treats the narrative and glyph events as
// switched on.
Saves::SaveDataStarholdSettings* Settings()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->settings.get() : nullptr;
}

} // namespace

// TOP leaves the switch and shares the final return, which also gives values outside the enum a
// defined result.
RoomAroundTile::DIRECTION TaskExploGenerateDungeon::GetDirection(Vertex::DIRECTION direction)
{
    switch (direction) {
    case Vertex::DIRECTION::LEFT: return RoomAroundTile::DIRECTION::LEFT;
    case Vertex::DIRECTION::RIGHT: return RoomAroundTile::DIRECTION::RIGHT;
    case Vertex::DIRECTION::BOTTOM: return RoomAroundTile::DIRECTION::BOTTOM;
    case Vertex::DIRECTION::TOP: break;
    }
    return RoomAroundTile::DIRECTION::TOP;
}

TaskExploGenerateDungeon::TaskExploGenerateDungeon(std::optional<std::int32_t> seed) : seed(seed) {}

TaskExploGenerateDungeon::~TaskExploGenerateDungeon() = default;

// Works out the number of rooms to ask for. With minNbRooms 8, three custom events and narrative
// events off, 5 remain; fights of 2 and 3 make 5, cut to 4 by an extraFightMax of 4, and the
// answer is 9 rooms.
TaskExploGenerateDungeon::RoomCount TaskExploGenerateDungeon::CountRooms(const Hub::Mission& mission,
                                                                         int additionalFights, int extraFights,
                                                                         bool narrativeEvents, bool glyphEvents)
{
    RoomCount count;
    count.nbRooms = mission.minNbRooms;
    count.minRooms = 2;
    if (mission.primaryObjective && mission.primaryObjective->completeSpecificsEvents) {
        // One room more than there are listed events, so three events need at least 4. This
        // replaces the 2 above.
        count.minRooms = static_cast<int>(mission.primaryObjective->completeSpecificsEvents->dungeonEvents.size()) + 1;
    }
    if (!narrativeEvents) count.nbRooms -= static_cast<int>(mission.customEvents.size());
    if (!glyphEvents) count.nbRooms -= mission.minGlyphEvents;
    // The minimum is applied before the extra fights are added, so those come on top: a count of 3
    // with a minimum of 5 and two fights gives 7.
    count.nbRooms = std::max(count.nbRooms, count.minRooms);
    count.totalExtraFight = additionalFights + extraFights;
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    if (mission.limitExtraFight) count.totalExtraFight = std::clamp(count.totalExtraFight, 0, std::max(0, mission.extraFightMax));
    count.nbRooms += count.totalExtraFight;
    return count;
}

// Marks the attempt as failed but does not stop it: the calling stage must return by itself. The
// first cause given in an attempt is kept, and `unfixable`, once set, stays set for the rest of
// the run.
void TaskExploGenerateDungeon::FailAttempt(std::string why, bool cannotChange)
{
    attemptFailed = true;
    unfixable = unfixable || cannotChange;
    if (cause.empty()) cause = std::move(why);
}

Brasswick::Engine::Routine TaskExploGenerateDungeon::Execute()
{
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // Seeds the shared random source once, ahead of the loop. Without a seed the draws go on from
    // wherever that source stands.
    if (seed) Brasswick::Engine::Random::InitState(static_cast<std::uint32_t>(*seed));
    failed = false;
    error.clear();
    attempts = 0;
    unfixable = false;
    // Each failed attempt is thrown away and the next continues the same draws (no reseed), so
    // one seed still gives one map. Looped, not nested, and capped.
    for (;;) {
        ++attempts;
        attemptFailed = false;
        cause.clear();
        // The generation's steps wait a frame between them; within a frame's budget they go on
        // at once, so the map is ready in a handful of frames rather than one per step.
        co_yield std::make_shared<Brasswick::Engine::FrameBudgetRoutine>(Generate(), kFrameBudgetSeconds);
        // Success leaves the finished map in DungeonManager and skips the clean-up.
        if (!attemptFailed) co_return;
        // Decided before the clean-up, which also runs after the last attempt so that no
        // half-built map stays behind.
        const bool last = unfixable || attempts >= kMaxAttempts;
        co_yield Fail();
        if (last) break;
    }
    failed = true;
    const auto& mission = DungeonManager::mission;
    // `cause` is emptied at the start of each attempt, so the message gives the reason of the last
    // one.
    error = "Map generation of mission '" + (mission ? mission->name : std::string("(none)")) + "' with seed " +
            (seed ? std::to_string(*seed) : std::string("(none)")) + " failed after " + std::to_string(attempts) +
            (attempts == 1 ? " attempt: " : " attempts: ") + cause;
    if (!unfixable) error += " (gave up at " + std::to_string(kMaxAttempts) + " attempts)";
}

Brasswick::Engine::Routine TaskExploGenerateDungeon::Generate()
{
    const std::shared_ptr<Hub::Mission> mission = DungeonManager::mission;
    if (!mission) {
        FailAttempt("there is no current mission", true);
        co_return;
    }
    Saves::SaveDataStarholdSettings* settings = Settings();
    const bool narrativeEvents = !settings || settings->NarrativeEvent();
    const bool glyphEvents = !settings || settings->GlyphEvent();
    additionalFights = Boot::GameplayConfig::GetAdditionalFights();
    extraFights = Boot::GameplayConfig::GetExtraFight();
    // Kept in a member, like the two fight counts it is worked out from; the fight counts are
    // passed on to the event placement below.
    roomCount = CountRooms(*mission, additionalFights, extraFights, narrativeEvents, glyphEvents);

    generation = std::make_unique<DelaunayGeneration>(roomCount.nbRooms, kRoomSize, 0, 1, mission->straightLine);
    if (seed) generation->SetSeed(*seed);
    co_yield generation->StartGeneration(0);
    if (generation->HasFailed()) {
        // Refused before any try (too few rooms asked) or out of work (too many): the same
        // mission asks the same again.
        FailAttempt("the room graph: " + generation->GetError(),
                    generation->GetAttempts() == 0 || generation->IsOutOfWork());
        co_return;
    }
    co_yield SetupMap();
    if (attemptFailed) co_return;

    // Placed after the rooms exist, because the task gets the map, and before GenerateMap, which
    // reads from each room the event and glyphs it is to spawn.
    setupEvents = std::make_shared<TaskExploSetupEvents>(mission, DungeonManager::map.get(), additionalFights, extraFights);
    co_yield Execute(setupEvents);
    if (setupEvents->Failed()) {
        FailAttempt("placing the events: " + setupEvents->GetCause(), setupEvents->IsUnfixable());
        co_return;
    }
    co_yield GenerateMap();
    if (attemptFailed) co_return;
    co_yield nullptr;
}

// Turns the abstract graph into a map with one room per cell and one connection per connected
// edge. No floor or event object is made at this stage.
Brasswick::Engine::Routine TaskExploGenerateDungeon::SetupMap()
{
    // The box grows from the origin, so it contains it: rooms between 20 and 40 in x still give
    // bounds from -10 to 50.
    glm::vec2 min(0.0f);
    glm::vec2 max(0.0f);
    for (const auto& cell : generation->GetCells()) {
        const glm::vec2 half(static_cast<float>(cell->sizeX), static_cast<float>(cell->sizeY));
        min = glm::min(min, cell->position - half);
        max = glm::max(max, cell->position + half);
    }
    Brasswick::Engine::Bounds bounds;
    bounds.SetMinMax(glm::vec3(min.x - kMargin, min.y - kMargin, 0.0f), glm::vec3(max.x + kMargin, max.y + kMargin, 0.0f));
    // Stored in DungeonManager at once, so Fail finds the map even if a later step of this stage
    // breaks off.
    DungeonManager::map = std::make_unique<Map>(DungeonManager::mapContainer.Get(), bounds);
    Map& map = *DungeonManager::map;

    const auto* library = Brasswick::Libraries::MapLibrary::Instance();
    for (const auto& cell : generation->GetCells()) {
        // A missing library, a missing shape and a shape of another type all end up null here and
        // fail alike. Another attempt would meet the same library, hence no retry.
        auto shape = std::dynamic_pointer_cast<RoomShape>(library ? library->GetRandomRoomShape() : nullptr);
        if (!shape) {
            FailAttempt("the map library has no room shape (roomShapes)", true);
            co_return;
        }
        if (!map.SetupRoom(cell->position.x, cell->position.y, std::move(shape))) {
            FailAttempt("the map library cannot make a room tile (roomTile)", true);
            co_return;
        }
    }

    std::vector<const Edge*> edges;
    // Borrowed pointers: `generation` keeps owning the edges and must not be replaced while this
    // list is in use.
    for (const auto& edge : generation->GetConnectedEdges()) edges.push_back(edge.get());
    const auto length = [](const Edge* edge) {
        return glm::distance(edge->GetNode0()->GetPosition(), edge->GetNode1()->GetPosition());
    };
    // Shortest roads are connected first. The stable sort keeps edges of equal length in the
    // generator's order, which a plain sort does not promise, so the same graph gives the same
    // order of connections.
    std::stable_sort(edges.begin(), edges.end(), [&](const Edge* a, const Edge* b) { return length(a) < length(b); });
    for (const Edge* edge : edges) {
        const glm::vec2 p0 = edge->GetNode0()->GetPosition();
        const glm::vec2 p1 = edge->GetNode1()->GetPosition();
        // Each end gets its own direction, worked out with the points swapped, as a road leaves
        // its two rooms by different sides.
        const RoomAroundTile::DIRECTION d0 = GetDirection(Edge::GetEdgeDirection(p0, p1));
        const RoomAroundTile::DIRECTION d1 = GetDirection(Edge::GetEdgeDirection(p1, p0));
        // Rooms are named by their coordinates, so the loop above must have set up all of them
        // before the first connection.
        if (!map.SetupConnection(p0.x, p0.y, d0, p1.x, p1.y, d1)) {
            FailAttempt("a road of the room graph names no room", false);
            co_return;
        }
    }
}

// Gives the prepared map its roads, floor and event objects, then hides the rooms.
Brasswick::Engine::Routine TaskExploGenerateDungeon::GenerateMap()
{
    Map* map = DungeonManager::map.get();
    // Held in a variable rather than made in the call, because its result is read after it has
    // run.
    auto rooms = std::make_shared<TaskExploGenerateRoom>(map);
    co_yield Execute(rooms);
    if (rooms->Failed()) {
        FailAttempt("a road could not be routed", false);
        co_return;
    }
    // The pattern is synthesised over several frames first; laying the floor on it then takes
    // one.
    if (floorPattern) {
        // A pattern set beforehand is used as it is and the synthesis is skipped.
        map->SetFloorPattern(*floorPattern);
    } else {
        std::optional<FloorRandom> floorRandom;
        // The generator lives in this routine's frame, so the pointer handed to the synthesis
        // stays valid while that spans several frames. Without a seed a null pointer is passed.
        if (seed) floorRandom.emplace(*seed);
        co_yield map->SynthesiseFloorPattern(floorRandom ? &*floorRandom : nullptr);
    }
    map->GenerateFloor();
    // The floor and every room's event objects are laid one after the other, each followed by a
    // plain yield: under a frame budget the next goes on at once while the frame has time left,
    // and otherwise waits for the next frame instead of overrunning this one.
    co_yield nullptr;
    for (RoomTile* room : map->GetRoomTiles()) {
        const auto& data = room->GetRoomTileData();
        // May be null for a room without an event; the spawn task is still run with it.
        const std::shared_ptr<DungeonEvent> event = data ? data->dungeonEvent : nullptr;
        const glm::vec2 position = room->GetPosition();
        // Glyphs take precedence: a room with both glyphs and an event goes to the glyph task,
        // which gets the event as well.
        if (data && data->glyphs && !data->glyphs->empty()) {
            co_yield Execute(std::make_shared<TaskExploSpawnEventGlyph>(map, event, *data->glyphs, position));
        } else {
            co_yield Execute(std::make_shared<TaskExploSpawnEventDefault>(map, event, position));
        }
        co_yield nullptr;
        for (RoomConnection* connection : room->GetConnections()) {
            // A connection is reached from the rooms that list it, so the events and the door
            // position are asked for with the current room as the side meant.
            for (const RoomConnectionEvent* door : connection->GetEvents(room)) {
                co_yield Execute(std::make_shared<TaskExploSpawnEventDoor>(
                    map, door->dungeonEvent, position, connection->GetFirstRoadDoorPosition(room),
                    door->start ? door->start->GetPosition() : glm::vec2(0.0f),
                    door->end ? door->end->GetPosition() : glm::vec2(0.0f)));
                co_yield nullptr;
            }
        }
    }
    // Comes last, when the event objects of all rooms have been spawned.
    co_yield Execute(std::make_shared<TaskExploHideRooms>(map));
}

// Destroys the scene objects of a failed attempt and then the map itself, so the next attempt
// starts with an empty container.
Brasswick::Engine::Routine TaskExploGenerateDungeon::Fail()
{
    co_yield nullptr;
    if (GameObject* container = DungeonManager::mapContainer.Get()) {
        std::vector<GameObject*> children;
        // The children are gathered first, so that destroying them cannot shift the indices of
        // this loop.
        for (std::size_t i = 0; i < container->ChildCount(); ++i) children.push_back(container->GetChild(i));
        for (GameObject* child : children) GameObject::Destroy(child);
    } else if (Map* map = DungeonManager::map.get()) {
        // A map made without a container stands at the scene's root: its own containers go.
        for (GameObject* child : {map->ContainerFloor(), map->ContainerRoom(), map->ContainerConnection(), map->ContainerEvent()}) {
            if (child) GameObject::Destroy(child);
        }
    }
    // The objects go at the end of the frame; the map they point at outlives them until then.
    co_yield nullptr;
    DungeonManager::map.reset();
    // This task was given a plain pointer to the map just released, so it is dropped along with
    // it.
    setupEvents.reset();
}

} // namespace Cindral::Dungeon::Exploration::Tasks
