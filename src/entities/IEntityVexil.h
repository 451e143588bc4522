#pragma once

#include "entities/IEntityControllable.h"

namespace Cindral::Dungeon::Entities {

// Marks a unit of the enemy faction.
class IEntityVexil : public virtual IEntityControllable {};

} // namespace Cindral::Dungeon::Entities
