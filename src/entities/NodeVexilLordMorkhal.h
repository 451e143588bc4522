#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilLordMorkhal;

// The enemy lord Morkhal's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its taunts and sounds come with the lords work.
class NodeVexilLordMorkhal : public NodeControllableCollectable, public INodeSetupable<VexilLordMorkhal> {
public:
    NodeVexilLordMorkhal();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordMorkhal* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
