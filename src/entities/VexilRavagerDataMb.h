#pragma once

#include "entities/VexilRavager.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilRavager.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's ravager.
class VexilRavagerDataMb : public EntityDataMb<NodeVexilRavager, VexilRavager> {};

} // namespace Cindral::Dungeon::Entities
