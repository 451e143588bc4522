#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Brulgoth troop: the unit's.
class NodeBrulgothData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
