#pragma once

#include "entities/VexilArchive.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilArchive.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy archive.
class VexilArchiveDataMb : public EntityDataMb<NodeVexilArchive, VexilArchive> {};

} // namespace Cindral::Dungeon::Entities
