#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/VexilSpindrelCrawlithDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Spindrel crawlith.
class VexilSpindrelCrawlith : public EntityControllable<VexilSpindrelCrawlithDataBase, NodeVexilSpindrelCrawlith>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilSpindrelCrawlith.
    void SetupData() override { SetupNode(this, "VexilSpindrelCrawlith", "NodeVexilSpindrelCrawlith"); }
};

} // namespace Cindral::Dungeon::Entities
