#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilSepulchanSpear;

// The node of the enemy's Sepulchan spear guard: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilSepulchanSpear : public NodeControllableCollectable, public INodeSetupable<VexilSepulchanSpear> {
public:
    NodeVexilSepulchanSpear();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSepulchanSpear* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
