#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Entities {

// Marks a floor-tile template; the exploration map builder picks one at random.
class GridTile : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Entities
