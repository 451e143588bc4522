#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// The cell layout of a room on the exploration map. Here: the marker of the shape templates the map registry picks from.
class RoomShape : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Exploration
