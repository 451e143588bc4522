#pragma once

#include "framework/camera/IBoundable.h"

namespace Cindral::Dungeon::Exploration {
class Room;
}

namespace Cindral::Dungeon::Battle {

// The floor the battle camera keeps over: the room's camera bounds, or, for a room that has
// none, the walking grid of the battle (read each time it is asked, so it follows the grid once
// built; a box at the origin before).
class BattleCameraBounds : public Brasswick::Camera::IBoundable {
public:
    Brasswick::Engine::Bounds Get() const override;

    // The room's own bounds; without them the battle grid's, with a warning naming the room when
    // `warn`. Null without a room.
    static Brasswick::Camera::IBoundable* For(Exploration::Room* room, bool warn = false);
};

} // namespace Cindral::Dungeon::Battle
