#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableTroop.h"

namespace Cindral::Dungeon::Entities {

class MorvaneThrandel;

// The node of the Morvane Thrandel troop: a troop, under the kind's own class.
class NodeMorvaneThrandel : public NodeControllableTroop, public INodeSetupable<MorvaneThrandel> {
public:
    NodeMorvaneThrandel();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(MorvaneThrandel* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
