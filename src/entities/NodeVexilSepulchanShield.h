#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilSepulchanShield;

// The node of the enemy's Sepulchan shield guard: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilSepulchanShield : public NodeControllableCollectable, public INodeSetupable<VexilSepulchanShield> {
public:
    NodeVexilSepulchanShield();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSepulchanShield* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
