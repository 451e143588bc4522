#pragma once

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Config {

class SearchNodeMitesConstraints {
public:
    // The members a full swarm counts.
    static constexpr int fullGroup = 4;

    // The swarm counts exactly a full group; false for null.
    static bool IsFullGroup(Dungeon::Entities::NodeMites* swarm);
};

} // namespace Cindral::Config
