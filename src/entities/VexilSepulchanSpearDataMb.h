#pragma once

#include "entities/VexilSepulchanSpear.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilSepulchanSpear.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Sepulchan spear guard.
class VexilSepulchanSpearDataMb : public EntityDataMb<NodeVexilSepulchanSpear, VexilSepulchanSpear> {};

} // namespace Cindral::Dungeon::Entities
