#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// Marks the object of a room scene under which the room's default entities stand.
class RoomDefaultEntityContainer : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Exploration
