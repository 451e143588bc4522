#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The base of the cognition pylon's definition; adds nothing.
class EntityTacticalPointCollectableDataBase : public EntityDataBase {};

} // namespace Cindral::Dungeon::Entities
