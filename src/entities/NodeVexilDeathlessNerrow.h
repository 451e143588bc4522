#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilDeathlessNerrow;

// The node of the enemy's deathless Nerrow: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilDeathlessNerrow : public NodeControllableCollectable, public INodeSetupable<VexilDeathlessNerrow> {
public:
    NodeVexilDeathlessNerrow();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilDeathlessNerrow* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
