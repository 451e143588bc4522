#pragma once

#include "entities/NodeBarrierFence.h"

namespace Cindral::Dungeon::Entities {

// One end post of a barrier wall's line: the laser barrier's fence, under the wall's own name so
// content tells the two kinds apart.
class NodeBarrierWallFence : public NodeBarrierFence {};

} // namespace Cindral::Dungeon::Entities
