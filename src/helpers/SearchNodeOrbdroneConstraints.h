#pragma once

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Config {

// Queries on the drones around a followed node.
class SearchNodeOrbdroneConstraints {
public:
    // How many registered drones follow the node, whatever their state: the follow slot the
    // next one takes. 0 for null or a node without an identity (no drone can name it).
    static int GetNextIndexPosition(Dungeon::Entities::Node* followed);
};

} // namespace Cindral::Config
