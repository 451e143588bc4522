#pragma once

#include "entities/INodePlayer.h"
#include "entities/INodeSetupable.h"
#include "entities/Node.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

class IEntity;
class MitesTrap;
class NodeMitesTrapData;

// A swarm trap on the grid: a cell swarms of the enemy AI go to. Here: its side, its hit points (as
// the trap search reads them) and its record set up from its entity.
class NodeMitesTrap : public Node, public virtual INodePlayer, public INodeSetupable<MitesTrap> {
public:
    NodeMitesTrap();
    ~NodeMitesTrap() override;

    std::shared_ptr<NodeMitesTrapData> GetNodeMitesTrapData() const;
    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(MitesTrap* entity) override;

    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return player; }
    void SetPlayer(std::shared_ptr<Player> value) { player = std::move(value); }
    // Its model's attachment points named with "_HIT_", in order.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const;

private:
    std::shared_ptr<Player> player;
    std::shared_ptr<IEntity> entityOwner;
};

} // namespace Cindral::Dungeon::Entities
