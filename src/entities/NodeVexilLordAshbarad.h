#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilLordAshbarad;

// The enemy lord Ashbarad's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its pillars come with the lords work.
class NodeVexilLordAshbarad : public NodeControllableCollectable, public INodeSetupable<VexilLordAshbarad> {
public:
    NodeVexilLordAshbarad();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordAshbarad* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
