#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilSpindrelRevenant;

// The node of the enemy's Spindrel revenant: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilSpindrelRevenant : public NodeControllableCollectable, public INodeSetupable<VexilSpindrelRevenant> {
public:
    NodeVexilSpindrelRevenant();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSpindrelRevenant* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
