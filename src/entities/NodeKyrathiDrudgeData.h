#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the rival sect's servant: the unit's.
class NodeKyrathiDrudgeData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
