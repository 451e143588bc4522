#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilSorveth;

// The node of the enemy's Sorveth sniper: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilSorveth : public NodeControllableCollectable, public INodeSetupable<VexilSorveth> {
public:
    NodeVexilSorveth();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSorveth* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
