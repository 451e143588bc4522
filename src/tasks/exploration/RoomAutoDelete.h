#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// Marks an object of a room scene that only helps authoring (guides, notes, previews): the
// room destroys it when it wakes.
class RoomAutoDelete : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Exploration
