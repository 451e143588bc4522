#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilHelmrik;

// The node of the enemy's Helmrik: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilHelmrik : public NodeControllableCollectable, public INodeSetupable<VexilHelmrik> {
public:
    NodeVexilHelmrik();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilHelmrik* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
