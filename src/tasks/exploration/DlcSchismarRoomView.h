#pragma once

namespace Cindral::Dungeon::Exploration {

class Room;

// How the second content pack's room is looked at: outside its battle through the room's own
// cinematic camera, with both camera rigs off and the battle layouts hidden; in battle through
// the battle rig. Each switch is safe on a room or rig that lacks the part.
class DlcSchismarRoomView {
public:
    // Both rigs off, the room's cinematic camera on, every layout below the room hidden.
    static void ShowCinematic(Room& room);
    static void SetCinematicCamera(Room& room, bool active);
    // Every layout below the room, inactive ones included.
    static void SetTemplatesActive(Room& room, bool active);
    static void SetExplorationRig(bool active);
    static void SetBattleRig(bool active);
};

} // namespace Cindral::Dungeon::Exploration
