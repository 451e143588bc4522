#pragma once

#include "entities/INode.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodePlayer;
class Player;

// The side of the entity.
class INodePlayer : public virtual INode {
public:
    virtual NodePlayer* GetNodePlayer() const = 0;
    virtual std::shared_ptr<Player> GetPlayer() const = 0;
};

} // namespace Cindral::Dungeon::Entities
