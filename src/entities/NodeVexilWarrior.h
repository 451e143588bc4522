#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilWarrior;

// The enemy warrior's node: a unit that yields cognition points once dead.
class NodeVexilWarrior : public NodeControllableCollectable, public INodeSetupable<VexilWarrior> {
public:
    NodeVexilWarrior();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilWarrior* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
