#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class VexilLordMorkhal;

// The enemy lord Morkhal's node, in its least form. Here: a unit that yields cognition points,
// collects them as the enemy does and has a sound side that follows it, under the kind's own class.
class NodeVexilLordMorkhal : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                             public NodeHackerEnemy,
                             public INodeSetupable<VexilLordMorkhal> {
public:
    NodeVexilLordMorkhal();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordMorkhal* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
