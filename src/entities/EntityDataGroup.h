#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Entities {

// Marks a group of placed entities in a room's hierarchy.
class EntityDataGroup : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Entities
