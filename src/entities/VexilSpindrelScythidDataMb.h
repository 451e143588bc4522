#pragma once

#include "entities/VexilSpindrelScythid.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilSpindrelScythid.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Spindrel scythid.
class VexilSpindrelScythidDataMb : public EntityDataMb<NodeVexilSpindrelScythid, VexilSpindrelScythid> {};

} // namespace Cindral::Dungeon::Entities
