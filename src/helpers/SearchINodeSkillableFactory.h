#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
class NodeOrbdrone;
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
    // The drones the owner's drone launchers deployed, in item order; nothing for a null owner.
    // A launcher that has deployed none is passed over; one whose drone is not registered is
    // passed over with a warning naming the unit and the id.
    static std::vector<Dungeon::Entities::NodeOrbdrone*> GetOrbdrones(Dungeon::Entities::INodeSkillable* owner);
};

} // namespace Cindral::Config
