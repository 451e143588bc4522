#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// One room of the exploration map. Here: the marker of the room-tile template the map registry holds.
class RoomTile : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Exploration
