#pragma once

#include "entities/AreaCellTrigger.h"

namespace Cindral::Dungeon::Entities {

class INodeControllable;
class INodeTacticalPointCollectable;

// The commander collecting a collectable's cognition points as it walks past: it has something
// to trigger while the side's cognition gauge has room left, and firing it collects what the
// collector may take now.
class AreaCollectTrigger : public AreaCellTrigger {
public:
    AreaCollectTrigger(INodeControllable* collector, INodeTacticalPointCollectable* collectable, Grids::GridNode* cell)
        : AreaCellTrigger(collector, collector, cell), collector(collector), collectable(collectable)
    {
    }

    bool HasSomethingToTrigger() const override;
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> Trigger() override;

    INodeControllable* GetCollector() const { return collector; }
    INodeTacticalPointCollectable* GetCollectable() const { return collectable; }

private:
    INodeControllable* collector;
    INodeTacticalPointCollectable* collectable;
};

} // namespace Cindral::Dungeon::Entities
