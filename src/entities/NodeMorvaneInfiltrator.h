#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableTroop.h"

namespace Cindral::Dungeon::Entities {

class MorvaneInfiltrator;

// The node of the Morvane infiltrator troop: a troop, under the kind's own class.
class NodeMorvaneInfiltrator : public NodeControllableTroop, public INodeSetupable<MorvaneInfiltrator> {
public:
    NodeMorvaneInfiltrator();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(MorvaneInfiltrator* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
