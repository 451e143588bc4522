#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class Drudge;

// The player's servant troop's node, in its least form. Here: the unit base under the kind's own
// class, which buff constraints look for; its collection, data-net radius and own attributes come with the troops
// work.
class NodeDrudge : public NodeControllable, public INodeSetupable<Drudge> {
public:
    NodeDrudge();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(Drudge* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
