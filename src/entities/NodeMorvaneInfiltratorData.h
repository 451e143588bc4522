#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Morvane infiltrator troop: a troop's record.
class NodeMorvaneInfiltratorData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
