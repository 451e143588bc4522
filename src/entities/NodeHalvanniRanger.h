#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableTroop.h"

namespace Cindral::Dungeon::Entities {

class HalvanniRanger;

// The node of the Halvanni ranger troop: a troop, under the kind's own class.
class NodeHalvanniRanger : public NodeControllableTroop, public INodeSetupable<HalvanniRanger> {
public:
    NodeHalvanniRanger();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(HalvanniRanger* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
