#pragma once

#include "entities/VexilOrrivaxFireballStatic.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Orrivax boss's static fireball.
class VexilOrrivaxFireballStaticDataMb : public EntityDataMb<NodeVexilOrrivaxFireballStatic, VexilOrrivaxFireballStatic> {};

} // namespace Cindral::Dungeon::Entities
