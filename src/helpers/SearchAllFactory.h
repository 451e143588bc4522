#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeHacker;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Config {

// Queries that gather entities of several capabilities around one unit.
class SearchAllFactory {
public:
    // The unit's collectors: the drone of each of its drone launchers, in item order, then the
    // unit itself when it collects. A launcher whose drone id names no registered drone is
    // skipped with a warning (the drone must have been registered with the launcher); a drone
    // counts through its own collecting capability, or the one on its object.
    static std::vector<Dungeon::Entities::INodeHacker*> GetAllNodeHackers(Dungeon::Entities::INodeSkillable* unit);
};

} // namespace Cindral::Config
