#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableTroop.h"

namespace Cindral::Dungeon::Entities {

class HalvanniVanguardMelee;

// The node of the Halvanni vanguard's close-combat troop: a troop, under the kind's own class.
class NodeHalvanniVanguardMelee : public NodeControllableTroop, public INodeSetupable<HalvanniVanguardMelee> {
public:
    NodeHalvanniVanguardMelee();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(HalvanniVanguardMelee* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
