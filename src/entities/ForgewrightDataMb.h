#pragma once

#include "entities/Forgewright.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeForgewright.h"

namespace Cindral::Dungeon::Entities {

// The placement component of Forgewright.
class ForgewrightDataMb : public EntityDataMb<NodeForgewright, Forgewright> {};

} // namespace Cindral::Dungeon::Entities
