#pragma once

#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Orrivax boss's moving fireball.
class VexilOrrivaxFireballMoveableDataMb : public EntityDataMb<NodeVexilOrrivaxFireballMoveable, VexilOrrivaxFireballMoveable> {};

} // namespace Cindral::Dungeon::Entities
