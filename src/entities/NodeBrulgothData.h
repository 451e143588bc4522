#pragma once

#include "entities/NodeControllableTroopData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the Brulgoth troop: a troop's record.
class NodeBrulgothData : public NodeControllableTroopData {};

} // namespace Cindral::Dungeon::Entities
