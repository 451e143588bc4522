#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Morvane infiltrator troop: the unit's.
class NodeMorvaneInfiltratorData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
