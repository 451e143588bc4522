#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableFmodAttachable.h"
#include "entities/NodeHackerEnemy.h"

namespace Cindral::Dungeon::Entities {

class KyrathiForgewright;

// The rival sect's commander's node, in its least form: a class of its own, not a commander of the
// player's. Here: the unit base under the kind's own class, collecting cognition points as the
// enemy does, with a sound side that follows it, paying for extra moves and standing up as the
// commander does (its revival rule is its row's).
class NodeKyrathiForgewright : public NodeControllableFmodAttachable<NodeControllable>,
                               public NodeHackerEnemy,
                               public INodeSetupable<KyrathiForgewright> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeKyrathiForgewright();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(KyrathiForgewright* entity) override;

    // As the player's commander: pays tactical points for extra moves unless the campaign made
    // them free; the countdown reads 1 whatever was stored.
    bool CanUseTacticalPoint() const override;
    int GetReviveCountdown() const override { return 1; }

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
