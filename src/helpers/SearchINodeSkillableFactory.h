#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeControllable;
class INodeSkillable;
}

namespace Cindral::Config {

// Queries about the entities that have skills.
class SearchINodeSkillableFactory {
public:
    using Skillables = std::vector<Dungeon::Entities::INodeSkillable*>;

    // A copy of the whole container.
    static Skillables GetAll();
    // The active ones (SearchAllConstraints::Active).
    static Skillables GetAllActive();
    // The drones that belong to the unit. Here: none, as no drone exists yet; they come with
    // the drone work.
    static std::vector<Dungeon::Entities::INode*> GetOrbdrones(Dungeon::Entities::INodeControllable* unit);
};

} // namespace Cindral::Config
