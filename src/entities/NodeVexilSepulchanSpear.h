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

    // Always: the spear guard stands up after every kill that is not a critical hit, however
    // often it was revived and whatever its definition says.
    bool IsReviveable() const override { return true; }

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
