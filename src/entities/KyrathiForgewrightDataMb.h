#pragma once

#include "entities/KyrathiForgewright.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeKyrathiForgewright.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the rival sect's commander.
class KyrathiForgewrightDataMb : public EntityDataMb<NodeKyrathiForgewright, KyrathiForgewright> {};

} // namespace Cindral::Dungeon::Entities
