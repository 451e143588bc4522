#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableTroop.h"

namespace Cindral::Dungeon::Entities {

class Drudge;

// The player's servant troop's node: a troop under the kind's own class, which buff constraints
// look for.
class NodeDrudge : public NodeControllableTroop, public INodeSetupable<Drudge> {
public:
    NodeDrudge();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(Drudge* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
