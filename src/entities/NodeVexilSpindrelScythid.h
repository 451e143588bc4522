#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class VexilSpindrelScythid;

// The node of the enemy's Spindrel scythid: a unit that yields cognition points once dead, collects
// them as the enemy does and has a sound side that follows it, under the kind's own class.
class NodeVexilSpindrelScythid : public NodeControllableFmodAttachable<NodeControllableCollectable>,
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
