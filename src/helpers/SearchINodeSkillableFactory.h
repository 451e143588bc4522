#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeControllable;
}

namespace Cindral::Config {

// Queries about the units that have skills.
class SearchINodeSkillableFactory {
public:
    // The drones that belong to the unit. Here: none, as no drone exists yet; they come with
    // the drone work.
    static std::vector<Dungeon::Entities::INode*> GetOrbdrones(Dungeon::Entities::INodeControllable* unit);
};

} // namespace Cindral::Config
