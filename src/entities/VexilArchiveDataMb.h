#pragma once

#include "entities/NodeVexilArchive.h"
#include "entities/VexilArchive.h"
#include "entities/VexilSkillOwnerDataMb.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy archive.
class VexilArchiveDataMb : public VexilSkillOwnerDataMb<NodeVexilArchive, VexilArchive> {};

} // namespace Cindral::Dungeon::Entities
