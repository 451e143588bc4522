#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Morvane Thrandel troop: the unit's.
class NodeMorvaneThrandelData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
