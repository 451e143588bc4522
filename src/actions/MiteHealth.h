#pragma once

#include <optional>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// One member's share of the swarm's health, from the swarm's definition.
class MiteHealth {
public:
    // None (after an error naming the action and the swarm) when the swarm, its life, its data
    // or its definition is missing: the swarm's life is then left as it is.
    static std::optional<int> Of(Entities::NodeMites* swarm, const char* action);
};

} // namespace Cindral::Dungeon::Actions
