#pragma once

#include "entities/Entity.h"

namespace Cindral::Dungeon::Entities {

// The base of the cognition pylon's entity; adds nothing.
template <class T, class U>
class EntityTacticalPointCollectable : public Entity<T, U> {};

} // namespace Cindral::Dungeon::Entities
