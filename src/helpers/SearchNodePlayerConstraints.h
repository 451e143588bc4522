#pragma once

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Config {

// The player's side state that the cognition and exploration rules read: the gauge, the rooms
// it has seen and the enemy's initiative. The player's side is the mission's Cindral side node;
// without one these answer as for a side with no points, no rooms and initiative 0 (warning
// once until the side is back).
class SearchNodePlayerConstraints {
public:
    using NodePlayer = Dungeon::Entities::NodePlayer;

    // Gauge size minus the side's points; negative when the gauge shrank under them.
    static int GetEmptyCognition();
    static bool IsCognitionGaugeFull();
    static bool IsCognitionGaugeEmpty();
    // The side holds at least `points`; false without a side.
    static bool HasTacticalPoint(const NodePlayer* side, int points);
    // The side has entered the room; false without a side or room.
    static bool CanViewRoom(const NodePlayer* side, const Dungeon::Exploration::RoomTile* room);
    // As CanViewRoom, and false for a destroyed side node.
    static bool CanViewRoomEvents(const NodePlayer* side, const Dungeon::Exploration::RoomTile* room);
    // The enemy's initiative in the next battle: -1 when the side stored a negative value (that
    // wins over everything), 1 when the enemy carries the initiative modifier or the value is
    // positive, else 0.
    static int GetInitiative();

private:
    static inline bool warned = false;
};

} // namespace Cindral::Config
