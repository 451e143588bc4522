#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"

namespace Cindral::Dungeon::Entities {

class KyrathiBoss;

// The node of the rival sect's boss: a unit, under the kind's own class, with a sound side that
// follows it.
class NodeKyrathiBoss : public NodeControllableFmodAttachable<NodeControllable>,
                        public INodeSetupable<KyrathiBoss> {
public:
    NodeKyrathiBoss();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(KyrathiBoss* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
