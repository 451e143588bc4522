/*
 * Finds rooms for a list of events, taking the hardest to place first, and stops at the first that
 * fits nowhere. The objective tasks reach it through AddEvents, which turns a false answer into
 * their `fail` flag.
 */
#include "tasks/exploration/TaskExploEventObjective.h"

#include "framework/Utils/ListExtensions.h"
#include "hub/Objective.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"

#include <algorithm>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

// A range from 0.25 to 0.5 gives 0.25 and goes ahead of an unconstrained event at 1.
float Width(const DungeonEvent& event)
{
    return event.constrainPosition ? event.rangePosition.y - event.rangePosition.x : 1.0f;
}

} // namespace

// A failure takes nothing back: events placed earlier stay in their rooms, so the caller has to
// discard the map.
bool ObjectiveEventPlacement::Place(Map* map, const std::vector<std::shared_ptr<DungeonEvent>>& events,
                                    const std::shared_ptr<Objective>& objective)
{
    std::vector<std::shared_ptr<DungeonEvent>> ordered;
    for (const auto& event : events) {
        // Dropping null entries here lets the sort and the loop dereference without a test.
        if (event) ordered.push_back(event);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return Width(*a) < Width(*b); });

    for (const auto& event : ordered) {
        // Asked inside the loop, so an empty list succeeds even without a map.
        if (!map) return false;
        std::vector<int> distances = event->GetRandomRoomPositions(map->GetFarthestRoomPositionFromStart());
        Brasswick::Utils::ListExtensions::Shuffle(distances);
        bool placed = false;
        for (const int distance : distances) {
            std::vector<RoomTile*> rooms = map->GetRoomsAtPositionFromStart(distance);
            Brasswick::Utils::ListExtensions::Shuffle(rooms);
            for (RoomTile* room : rooms) {
                if (room->AddEvent(event, objective)) {
                    placed = true;
                    break;
                }
            }
            if (placed) break;
        }
        if (!placed) return false;
    }
    return true;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
