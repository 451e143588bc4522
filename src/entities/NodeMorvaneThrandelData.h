#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Morvane Thrandel troop: a troop's record.
class NodeMorvaneThrandelData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
