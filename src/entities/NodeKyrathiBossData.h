#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the rival sect's boss: the unit's.
class NodeKyrathiBossData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
