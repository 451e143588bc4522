#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeControllableFmodAttachable.h"

namespace Cindral::Dungeon::Entities {

class VexilRavager;

// The node of the enemy's ravager: a unit that yields cognition points once dead, with a sound side
// that follows it, under the kind's own class.
class NodeVexilRavager : public NodeControllableFmodAttachable<NodeControllableCollectable>,
                         public INodeSetupable<VexilRavager> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeVexilRavager();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilRavager* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
