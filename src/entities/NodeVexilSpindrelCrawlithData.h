#pragma once

#include "entities/NodeControllableCollectableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Spindrel crawlith: the collectable unit's.
class NodeVexilSpindrelCrawlithData : public NodeControllableCollectableData {};

} // namespace Cindral::Dungeon::Entities
