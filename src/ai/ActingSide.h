#pragma once

#include "platform/behaviour/SharedValue.h"

#include <memory>
#include <string_view>

namespace Brasswick::Engine {
class BehaviourNode;
}
namespace Cindral::Dungeon::Entities {
class Player;
}

namespace Cindral::Dungeon::AI {

// The side a side tree's node acts for: the Player of the NodePlayer on the object
// `sharedNodePlayer` holds (ConditionalSetPlayer puts the side's own object there). Also the
// warning the side and swarm nodes give when their variable names no fitting object.
class ActingSide {
public:
    // Null, with one warning naming the tree and the node, when the variable is empty, its
    // object is gone or carries no side.
    static std::shared_ptr<Entities::Player> Resolve(const Brasswick::Engine::BehaviourNode& node,
                                                     const Brasswick::Engine::SharedGameObject* sharedNodePlayer);
    static void WarnUnresolved(const Brasswick::Engine::BehaviourNode& node, std::string_view field,
                               std::string_view component);
};

} // namespace Cindral::Dungeon::AI
