#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableTroop.h"

namespace Cindral::Dungeon::Entities {

class HalvanniVanguard;

// The node of the Halvanni vanguard troop: a troop, under the kind's own class.
class NodeHalvanniVanguard : public NodeControllableTroop, public INodeSetupable<HalvanniVanguard> {
public:
    NodeHalvanniVanguard();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(HalvanniVanguard* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
