#pragma once

#include "entities/INodePlayer.h"
#include "entities/Node.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

// A swarm trap on the grid: a cell swarms of the enemy AI go to. Here: its side and its hit
// points, as the trap search reads them; its record, interaction and waking come with the
// map-object work.
class NodeMitesTrap : public Node, public virtual INodePlayer {
public:
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return player; }
    void SetPlayer(std::shared_ptr<Player> value) { player = std::move(value); }
    // Its model's attachment points named with "_HIT_", in order.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const;

private:
    std::shared_ptr<Player> player;
};

} // namespace Cindral::Dungeon::Entities
