#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class VexilLordVelkhor;

// The enemy lord Velkhor's node, in its least form. Here: a unit that yields cognition points and
// collects them as the enemy does, under the kind's own class.
class NodeVexilLordVelkhor : public NodeControllableCollectable,
                             public NodeHackerEnemy,
                             public INodeSetupable<VexilLordVelkhor> {
public:
    NodeVexilLordVelkhor();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordVelkhor* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
