#pragma once

#include "entities/VexilSorveth.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilSorveth.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Sorveth sniper.
class VexilSorvethDataMb : public EntityDataMb<NodeVexilSorveth, VexilSorveth> {};

} // namespace Cindral::Dungeon::Entities
