#pragma once

#include "entities/VexilLordMorkhal.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilLordMorkhal.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy lord Morkhal.
class VexilLordMorkhalDataMb : public EntityDataMb<NodeVexilLordMorkhal, VexilLordMorkhal> {};

} // namespace Cindral::Dungeon::Entities
