#pragma once

#include "entities/IEntityVexil.h"

namespace Cindral::Dungeon::Entities {

// Marks the swarm unit.
class IEntityMite : public virtual IEntityVexil {};

} // namespace Cindral::Dungeon::Entities
