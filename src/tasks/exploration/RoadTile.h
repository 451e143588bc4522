#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// A road piece between two rooms (a straight line or a corner). Here: the marker of the road templates the map registry holds.
class RoadTile : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Exploration
