#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"

namespace Cindral::Dungeon::Entities {

class VexilSpindrelCrawlith;

// The node of the enemy's Spindrel crawlith: a construct under the kind's own class, with no
// cognition points of its own and a sound side that follows it.
class NodeVexilSpindrelCrawlith : public NodeControllableFmodAttachable<NodeControllable>,
                                  public INodeSetupable<VexilSpindrelCrawlith> {
public:
    NodeVexilSpindrelCrawlith();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSpindrelCrawlith* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
