#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class VexilSpindrelScythid;

// The node of the enemy's Spindrel scythid: a construct under the kind's own class, with no
// cognition points of its own, collecting them as the enemy does, with a sound side that
// follows it.
class NodeVexilSpindrelScythid : public NodeControllableFmodAttachable<NodeControllable>,
                                 public NodeHackerEnemy,
                                 public INodeSetupable<VexilSpindrelScythid> {
public:
    NodeVexilSpindrelScythid();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSpindrelScythid* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
