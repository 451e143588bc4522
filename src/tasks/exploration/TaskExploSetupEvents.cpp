/*
 * Fills a freshly laid map with events, recording them in rooms and connections. Execute checks
 * its inputs, then runs the placement steps in a fixed order, where earlier steps have first claim
 * on the rooms. The start room, objective and custom steps are yielded and followed by a check of
 * the fail flag; fights, glyph events and doors are plain calls that cannot fail the run. Random
 * placement shares one pattern: shuffle the rooms, draw an event, and give it to the first room
 * that accepts it.
 */
#include "tasks/exploration/TaskExploSetupEvents.h"

#include "framework/Utils/IEnumerableVector2Extensions.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Mission.h"
#include "hub/MissionLibrary.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventConfig.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/ITaskExploSetupEventObjective.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskExploEventCustomEvents.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

using Brasswick::Utils::ListExtensions;

// Null when there is no save state or it holds no campaign; the helpers below each turn that into
// a default.
Saves::SaveDataStarhold* Campaign()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

// Narrative events count as on when there are no settings to say otherwise.
bool NarrativeEventsOn()
{
    Saves::SaveDataStarhold* campaign = Campaign();
    return !campaign || !campaign->settings || campaign->settings->NarrativeEvent();
}

bool GlyphEventsOn()
{
    Saves::SaveDataStarhold* campaign = Campaign();
    return !campaign || !campaign->settings || campaign->settings->GlyphEvent();
}

// Falls back to 0 without a campaign story, and the glyph draws then use level 0.
int Countdown()
{
    Saves::SaveDataStarhold* campaign = Campaign();
    return campaign && campaign->story ? campaign->story->GetClampedOverallVexilCountdown() : 0;
}

// May be null. Execute tests this before any step, and FindStartRoom dereferences the result
// relying on that test.
const DungeonEventConfig* EventConfig()
{
    const auto* library = Hub::MissionLibrary::Instance();
    return library ? library->events.get() : nullptr;
}

// The rooms in a fresh shuffled order (one draw per room).
std::vector<RoomTile*> ShuffledRooms(const Map& map)
{
    // The list is copied, so the shuffle leaves the map's own room order alone.
    std::vector<RoomTile*> rooms = map.GetRoomTiles();
    ListExtensions::Shuffle(rooms);
    return rooms;
}

// Tries the rooms in the given order until one accepts. False means that every room refused or
// that the list is empty.
bool GiveToFirstRoom(const std::vector<RoomTile*>& rooms, const std::shared_ptr<DungeonEvent>& event,
                     std::shared_ptr<std::vector<std::shared_ptr<Glyph>>> glyphs = nullptr)
{
    for (RoomTile* room : rooms) {
        if (room && room->AddEvent(event, nullptr, glyphs)) return true;
    }
    return false;
}

} // namespace

TaskExploSetupEvents::TaskExploSetupEvents(std::shared_ptr<Hub::Mission> mission, Map* map, int additionalFights,
                                           int extraFights)
    : mission(std::move(mission)), map(map), additionalFights(additionalFights), extraFights(extraFights)
{
}

// Keeps the first cause but lets any later call make the failure unfixable. Fail("a", false)
// followed by Fail("b", true) leaves the cause "a" with IsUnfixable() true.
void TaskExploSetupEvents::Fail(std::string why, bool cannotChange)
{
    fail = true;
    unfixable = unfixable || cannotChange;
    if (cause.empty()) cause = std::move(why);
}

Brasswick::Engine::Routine TaskExploSetupEvents::Execute()
{
    const DungeonEventConfig* config = EventConfig();
    if (!mission || !map) {
        Fail(!mission ? "no mission to place events for" : "no map to place events on", true);
        co_return;
    }
    if (!config) {
        Fail("the mission library names no event configuration (events)", true);
        co_return;
    }
    // A co_return inside a step ends only that step, so the flag has to be tested after each yield
    // to stop the whole run. Events already placed stay recorded in the map.
    co_yield FindStartRoom();
    if (fail) co_return;
    co_yield SetupObjectiveEvents(mission->primaryObjective);
    if (fail) co_return;
    co_yield SetupCustomEvents();
    if (fail) co_return;
    SetupFights(*config);
    SetupGlyphEvents(*config);
    SetupDoors(*config);
}

Brasswick::Engine::Routine TaskExploSetupEvents::FindStartRoom()
{
    const std::vector<RoomTile*>& rooms = map->GetRoomTiles();
    if (rooms.empty()) {
        Fail("the map has no room", true);
        co_return;
    }
    std::vector<glm::vec2> positions;
    positions.reserve(rooms.size());
    for (const RoomTile* room : rooms) positions.push_back(room->GetPosition());
    const glm::vec3 centroid = Brasswick::Utils::IEnumerableVector2Extensions::FindCentroid(positions);
    const glm::vec2 centre(centroid.x, centroid.y);
    RoomTile* farthest = nullptr;
    // A distance is never negative, so starting at -1 lets even a lone room at distance 0 win. The
    // strict comparison keeps the earlier room on a tie: for rooms at (0,0) and (4,0) both
    // distances are 2, and the first is chosen.
    float best = -1.0f;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const float distance = glm::distance(positions[i], centre);
        if (distance > best) {
            best = distance;
            farthest = rooms[i];
        }
    }
    const std::shared_ptr<DungeonEvent> startEvent = EventConfig()->GetRandomStartEvent();
    if (!startEvent) {
        // A pool without a usable entry gives no event, and no attempt can change that.
        Fail("the event configuration has no start event (startEvents)", true);
        co_return;
    }
    if (!farthest->AddEvent(startEvent, nullptr)) {
        Fail("the start room refused the start event", false);
        co_return;
    }
    startRoom = farthest;
    map->SetStartRoom(startRoom);
}

Brasswick::Engine::Routine TaskExploSetupEvents::SetupObjectiveEvents(std::shared_ptr<Hub::MissionObjective> objective)
{
    std::shared_ptr<Blackbox::Tasks::Task> task;
    if (objective && objective->GetObjective()) task = objective->GetObjective()->GetTaskEvent();
    // The cast of a null task gives null, so the single test below covers a missing objective, a
    // missing task and a task of the wrong kind.
    auto* placement = dynamic_cast<ITaskExploSetupEventObjective*>(task.get());
    if (!placement) {
        Fail("the primary objective has no event placement task (primaryObjective)", true);
        co_return;
    }
    // The placement task gets its map and mission through the interface, before it is executed.
    placement->SetMap(map);
    placement->SetMission(mission);
    co_yield Execute(task);
    if (!placement->Fail()) co_return;
    // Name the first listed event that no room took.
    std::string unplaced = "(unnamed)";
    for (const auto& event : objective->GetEvents()) {
        if (!event) continue;
        const auto& rooms = map->GetRoomTiles();
        // Events are matched by pointer, so another event with the same name does not count as
        // placed.
        const bool placed = std::any_of(rooms.begin(), rooms.end(), [&](const RoomTile* room) {
            return room->GetRoomTileData() && room->GetRoomTileData()->dungeonEvent == event;
        });
        if (!placed) {
            unplaced = event->name;
            break;
        }
    }
    // Marked as fixable, since a new attempt may lay the map out differently. If the search found
    // no unplaced event, the message keeps "(unnamed)".
    Fail("the primary objective's event '" + unplaced + "' found no room", false);
}

Brasswick::Engine::Routine TaskExploSetupEvents::SetupCustomEvents()
{
    if (!NarrativeEventsOn()) co_return;
    // Placed like objective events, but a custom event that finds no room is simply left out.
    auto task = std::make_shared<TaskExploEventCustomEvents>(mission->customEvents);
    task->SetMap(map);
    task->SetMission(mission);
    co_yield Execute(task);
}

void TaskExploSetupEvents::SetupFights(const DungeonEventConfig& config)
{
    // Tops the mission's own fights up to additionalFights + 1, never below zero. With
    // additionalFights 2, GetNbFights() 1, minAutoFights 1 and extraFights 0, this gives 2 and the
    // total is 3; with GetNbFights() 5 it gives 0 and the total is 1.
    const int addFight = std::max(0, additionalFights + 1 - mission->GetNbFights());
    int nbFights = addFight + mission->minAutoFights + extraFights;
    const auto& current = DungeonManager::mission;
    // The cap applies to the whole total, minAutoFights included: a total of 3 with extraFightMax
    // 2 becomes 2. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    if (current && current->limitExtraFight) nbFights = std::clamp(nbFights, 0, std::max(0, current->extraFightMax));
    if (mission->isSectorBoss || mission->isTutorial || nbFights < 1) return;
    for (int i = 0; i < nbFights; ++i) {
        // Shuffled anew for each fight, so the search does not favour the same rooms every time.
        const std::vector<RoomTile*> rooms = ShuffledRooms(*map);
        if (rooms.empty()) return;
        const std::shared_ptr<DungeonEvent> fight = config.GetRandomFightEvent();
        // An empty pool draws nothing to place: the fights stop as when no room is left.
        if (!fight || !GiveToFirstRoom(rooms, fight)) return;
        ++placedFights;
    }
}

void TaskExploSetupEvents::SetupGlyphEvents(const DungeonEventConfig& config)
{
    if (mission->minGlyphEvents < 1 || !GlyphEventsOn()) return;
    // The countdown is read once, so all draws of this run use the same level.
    const float level = static_cast<float>(Countdown());
    for (int i = 0; i < mission->minGlyphEvents; ++i) {
        const std::vector<RoomTile*> rooms = ShuffledRooms(*map);
        if (rooms.empty()) return;
        const std::shared_ptr<DungeonEvent> glyphEvent = config.GetRandomGlyphEvent(level);
        // No glyph event available at this countdown: none can be placed on later turns either.
        if (!glyphEvent) return;
        // The event must be drawn first because its nbGlyphs sets how many glyphs to draw. The
        // list is shared, so trying several rooms does not copy it.
        auto glyphs = std::make_shared<std::vector<std::shared_ptr<Glyph>>>(
            config.GetRandomGlyphs(glyphEvent->nbGlyphs, level));
        if (!GiveToFirstRoom(rooms, glyphEvent, std::move(glyphs))) return;
        ++placedGlyphEvents;
    }
}

// The door event is fetched once and used for every connection. A connection between rooms A and B
// gets it twice, once from A to B and once from B to A.
void TaskExploSetupEvents::SetupDoors(const DungeonEventConfig& config)
{
    const std::shared_ptr<DungeonEvent> door = config.GetOpenedDoorEvent();
    for (RoomConnection* connection : map->GetRoomConnections()) {
        connection->AddDoorEvent(door, connection->GetRoom1(), connection->GetRoom2());
        connection->AddDoorEvent(door, connection->GetRoom2(), connection->GetRoom1());
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
