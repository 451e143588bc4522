#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"

namespace Cindral::Dungeon::Entities {

class VexilRaggant;

// The enemy's Raggant melee unit's node, in its least form. Here: a unit that yields cognition
// points, under the kind's own class, which buff constraints look for, with a sound side that
// follows it.
class NodeVexilRaggant : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                         public INodeSetupable<VexilRaggant> {
public:
    NodeVexilRaggant();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilRaggant* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
