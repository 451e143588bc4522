#pragma once

#include "entities/EntityDataMb.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/VexilTacticalPointCollectableArchive.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the cognition pylon.
class VexilTacticalPointCollectableArchiveDataMb
    : public EntityDataMb<NodeTacticalPointVexilArchive, VexilTacticalPointCollectableArchive> {};

} // namespace Cindral::Dungeon::Entities
