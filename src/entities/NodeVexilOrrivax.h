#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class VexilOrrivax;

// The star-god boss's node, in its least form. Here: a unit that yields cognition points, collects
// them as the enemy does, has a sound side that follows it and can only be destroyed once
// activated; its turn entries, sounds and the boss values come with the boss work.
class NodeVexilOrrivax : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                         public NodeHackerEnemy,
                         public INodeSetupable<VexilOrrivax> {
public:
    NodeVexilOrrivax();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilOrrivax* entity) override;
    // Active and activated.
    bool IsDestroyable() const override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
