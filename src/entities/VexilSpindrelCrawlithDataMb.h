#pragma once

#include "entities/VexilSpindrelCrawlith.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilSpindrelCrawlith.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy's Spindrel crawlith.
class VexilSpindrelCrawlithDataMb : public EntityDataMb<NodeVexilSpindrelCrawlith, VexilSpindrelCrawlith> {};

} // namespace Cindral::Dungeon::Entities
