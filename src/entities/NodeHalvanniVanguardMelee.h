#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class HalvanniVanguardMelee;

// The node of the Halvanni vanguard's close-combat troop: a unit, under the kind's own class.
class NodeHalvanniVanguardMelee : public NodeControllable, public INodeSetupable<HalvanniVanguardMelee> {
public:
    NodeHalvanniVanguardMelee();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(HalvanniVanguardMelee* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
