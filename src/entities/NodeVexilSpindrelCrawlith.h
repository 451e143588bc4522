#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"

namespace Cindral::Dungeon::Entities {

class VexilSpindrelCrawlith;

// The node of the enemy's Spindrel crawlith: a unit that yields cognition points once dead, with a
// sound side that follows it, under the kind's own class.
class NodeVexilSpindrelCrawlith : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                                  public INodeSetupable<VexilSpindrelCrawlith> {
public:
    NodeVexilSpindrelCrawlith();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSpindrelCrawlith* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
