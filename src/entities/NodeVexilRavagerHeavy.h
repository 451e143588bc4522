#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"

namespace Cindral::Dungeon::Entities {

class VexilRavagerHeavy;

// The node of the enemy's heavy ravager: a unit that yields cognition points once dead, with a
// sound side that follows it, under the kind's own class.
class NodeVexilRavagerHeavy : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                              public INodeSetupable<VexilRavagerHeavy> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeVexilRavagerHeavy();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilRavagerHeavy* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
