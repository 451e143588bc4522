#pragma once

#include "entities/VexilSepulchanShield.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilSepulchanShield.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Sepulchan shield guard.
class VexilSepulchanShieldDataMb : public EntityDataMb<NodeVexilSepulchanShield, VexilSepulchanShield> {};

} // namespace Cindral::Dungeon::Entities
