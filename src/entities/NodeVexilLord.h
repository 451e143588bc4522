#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilLord;

// An enemy lord's node, in its least form. Here: a unit that yields cognition points, under the
// kind's own class, which the lord lookups look for.
class NodeVexilLord : public NodeControllableCollectable, public INodeSetupable<VexilLord> {
public:
    NodeVexilLord();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLord* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
