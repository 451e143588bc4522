#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class VexilSpindrelScythid;

// The node of the enemy's Spindrel scythid: a construct under the kind's own class, with no cognition points
// of its own.
class NodeVexilSpindrelScythid : public NodeControllable, public INodeSetupable<VexilSpindrelScythid> {
public:
    NodeVexilSpindrelScythid();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSpindrelScythid* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
