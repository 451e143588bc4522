#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilDeathlessZorrik;

// The node of the enemy's deathless Zorrik: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilDeathlessZorrik : public NodeControllableCollectable, public INodeSetupable<VexilDeathlessZorrik> {
public:
    NodeVexilDeathlessZorrik();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilDeathlessZorrik* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
