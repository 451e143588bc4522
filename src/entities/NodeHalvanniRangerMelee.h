#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableTroop.h"

namespace Cindral::Dungeon::Entities {

class HalvanniRangerMelee;

// The node of the Halvanni ranger's close-combat troop: a troop, under the kind's own class.
class NodeHalvanniRangerMelee : public NodeControllableTroop, public INodeSetupable<HalvanniRangerMelee> {
public:
    NodeHalvanniRangerMelee();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(HalvanniRangerMelee* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
