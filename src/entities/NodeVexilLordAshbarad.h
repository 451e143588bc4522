#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class VexilLordAshbarad;

// The enemy lord Ashbarad's node, in its least form. Here: a unit that yields cognition points and
// collects them as the enemy does, under the kind's own class.
class NodeVexilLordAshbarad : public NodeControllableCollectable,
                              public NodeHackerEnemy,
                              public INodeSetupable<VexilLordAshbarad> {
public:
    NodeVexilLordAshbarad();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordAshbarad* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
