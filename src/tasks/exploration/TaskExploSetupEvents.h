#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <string>

namespace Cindral::Hub {
class Mission;
class MissionObjective;
}

namespace Cindral::Dungeon::Exploration {
class DungeonEventConfig;
class Map;
class RoomTile;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Gives every room of a freshly laid map at most one event, in this order: the start event in
// the room farthest from the map's centre, the primary objective's events, the mission's own
// events (when narrative events are on), the fights, the glyph events (when glyph events are
// on), then an opened-door event each way on every road. Nothing is spawned: the events are
// recorded in the rooms and roads. `fail` (a failed start or objective) tells the generation to
// throw the attempt away; fights and glyph events that find no room are left out.
class TaskExploSetupEvents : public Blackbox::Tasks::Task {
public:
    TaskExploSetupEvents(std::shared_ptr<Hub::Mission> mission, Map* map, int additionalFights, int extraFights);

    bool Failed() const { return fail; }
    // Why the placement failed; empty while it has not.
    const std::string& GetCause() const { return cause; }
    // The cause cannot change from one attempt to the next (no room, no start event, no
    // placement task for the objective): retrying is pointless.
    bool IsUnfixable() const { return unfixable; }
    RoomTile* GetStartRoom() const { return startRoom; }
    // The fights and glyph events this run placed.
    int GetPlacedFights() const { return placedFights; }
    int GetPlacedGlyphEvents() const { return placedGlyphEvents; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Brasswick::Engine::Routine FindStartRoom();
    Brasswick::Engine::Routine SetupObjectiveEvents(std::shared_ptr<Hub::MissionObjective> objective);

private:
    Brasswick::Engine::Routine SetupCustomEvents();
    void SetupFights(const DungeonEventConfig& config);
    void SetupGlyphEvents(const DungeonEventConfig& config);
    void SetupDoors(const DungeonEventConfig& config);
    void Fail(std::string why, bool cannotChange);

    std::shared_ptr<Hub::Mission> mission;
    Map* map = nullptr;
    int additionalFights = 0;
    int extraFights = 0;
    RoomTile* startRoom = nullptr;
    bool fail = false;
    bool unfixable = false;
    std::string cause;
    int placedFights = 0;
    int placedGlyphEvents = 0;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
