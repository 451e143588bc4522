#pragma once

#include "entities/INodePlayable.h"
#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class KyrathiBoss;

// The node of the rival sect's boss: a playable unit under the kind's own class, with no
// cognition points of its own and a sound side that follows it.
class NodeKyrathiBoss : public NodeControllableFmodAttachable<NodeControllable>,
                        public virtual INodePlayable,
                        public INodeSetupable<KyrathiBoss> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeKyrathiBoss();

    // The record's translated name term.
    std::string GetName() const override { return NodeControllable::GetName(); }

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(KyrathiBoss* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
