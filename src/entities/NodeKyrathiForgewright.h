#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class KyrathiForgewright;

// The rival sect's commander's node, in its least form: a class of its own, not a commander of the
// player's. Here: the unit base under the kind's own class, collecting cognition points as the
// enemy does, with a sound side that follows it; its identity, revival rule and sounds come with
// the rival sect work.
class NodeKyrathiForgewright : public NodeControllableFmodAttachable<NodeControllable>,
                               public NodeHackerEnemy,
                               public INodeSetupable<KyrathiForgewright> {
public:
    NodeKyrathiForgewright();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(KyrathiForgewright* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
