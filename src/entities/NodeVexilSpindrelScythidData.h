#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Spindrel scythid: the unit's (no cognition fields).
class NodeVexilSpindrelScythidData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
