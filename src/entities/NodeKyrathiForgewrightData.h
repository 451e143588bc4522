#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The rival sect commander's saved record. Here: the unit record.
class NodeKyrathiForgewrightData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
