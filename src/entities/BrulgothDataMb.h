#pragma once

#include "entities/Brulgoth.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeBrulgoth.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Brulgoth troop.
class BrulgothDataMb : public EntityDataMb<NodeBrulgoth, Brulgoth> {};

} // namespace Cindral::Dungeon::Entities
