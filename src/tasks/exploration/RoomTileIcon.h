#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// Marks an event icon template of the exploration map; it carries nothing.
class RoomTileIcon : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Exploration
