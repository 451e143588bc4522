#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Entities {

// Marks a point of a flying platform's route in the room; the route is its container's order.
class FlyingPlatformPoint : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Entities
