#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The moving fireball's saved record. Here: the unit record.
class NodeVexilOrrivaxFireballMoveableData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
