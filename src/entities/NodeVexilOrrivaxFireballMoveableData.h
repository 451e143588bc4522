#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The moving fireball's saved record. Here: the unit record; its data-net flags come with the boss
// work.
class NodeVexilOrrivaxFireballMoveableData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
