#pragma once

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Config {

class SearchNodeConstraints {
public:
    // The node is registered and its object not destroyed.
    static bool IsAvailable(Dungeon::Entities::Node* node);
};

} // namespace Cindral::Config
