#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The saved record of the enemy's Spindrel crawlith: the unit's (no cognition fields).
class NodeVexilSpindrelCrawlithData : public NodeControllableData {};

} // namespace Cindral::Dungeon::Entities
