#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Config {

// The enemy's props, by whether the player has scanned them; dead ones never.
class SearchNodeVexilPropsFactory {
public:
    using Props = std::vector<Dungeon::Entities::NodeVexilProps*>;

    static Props GetAllScanned();
    static Props GetAllNotScanned();
};

} // namespace Cindral::Config
