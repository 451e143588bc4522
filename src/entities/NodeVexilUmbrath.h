#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilUmbrath;

// The node of the enemy's Umbrath: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilUmbrath : public NodeControllableCollectable, public INodeSetupable<VexilUmbrath> {
public:
    NodeVexilUmbrath();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilUmbrath* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
