#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class VexilLordTirzhel;

// The enemy lord Tirzhel's node, in its least form. Here: a unit that yields cognition points and
// collects them as the enemy does, under the kind's own class.
class NodeVexilLordTirzhel : public NodeControllableCollectable,
                             public NodeHackerEnemy,
                             public INodeSetupable<VexilLordTirzhel> {
public:
    NodeVexilLordTirzhel();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordTirzhel* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
