#pragma once

#include "entities/VexilWarrior.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilWarrior.h"

namespace Cindral::Dungeon::Entities {

// The placement component of VexilWarrior.
class VexilWarriorDataMb : public EntityDataMb<NodeVexilWarrior, VexilWarrior> {};

} // namespace Cindral::Dungeon::Entities
