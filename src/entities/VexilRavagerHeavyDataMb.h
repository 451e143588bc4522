#pragma once

#include "entities/VexilRavagerHeavy.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilRavagerHeavy.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's heavy ravager.
class VexilRavagerHeavyDataMb : public EntityDataMb<NodeVexilRavagerHeavy, VexilRavagerHeavy> {};

} // namespace Cindral::Dungeon::Entities
