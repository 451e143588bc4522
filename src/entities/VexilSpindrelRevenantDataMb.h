#pragma once

#include "entities/VexilSpindrelRevenant.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilSpindrelRevenant.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Spindrel revenant.
class VexilSpindrelRevenantDataMb : public EntityDataMb<NodeVexilSpindrelRevenant, VexilSpindrelRevenant> {};

} // namespace Cindral::Dungeon::Entities
