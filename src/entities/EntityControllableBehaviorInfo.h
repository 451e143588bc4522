#pragma once

#include <string>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Entities {

// One candidate AI behaviour of a unit kind.
class EntityControllableBehaviorInfo {
public:
    // The behaviour-tree asset, by content name.
    std::string behaviorTree;
    std::string description;

    // While the game's tree lookup is set, reading fails on a tree it does not find.
    void Serialize(Brasswick::Engine::Archive& archive);
};

} // namespace Cindral::Dungeon::Entities
