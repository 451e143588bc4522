#pragma once

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Entities {
class INode;
}
namespace Cindral::Dungeon::Exploration {
class RandomSpawnConfig;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// What the objects that release enemy units do alike, on the releasing task's lane.
class SpawnerRelease {
public:
    // The current mission's spawn configuration; none, with a warning naming `who`, without one.
    static std::shared_ptr<Exploration::RandomSpawnConfig> MissionConfig(const char* who);
    // Whether the battle has a turn order a released unit can join; false, with a warning naming
    // `who`, without one: a unit that would never act is not released.
    static bool HasTurnOrder(const char* who);
    // A spawn cell a unit can be released onto.
    static bool IsFree(const Grids::GridNode* cell);
    // A destroyable unit's floating name (in the standard action colour) and health bar, both
    // until hidden.
    static void ShowNameAndHealth(Blackbox::Tasks::Task& task, Entities::INode* unit);
    // The unit into the battle's turn order, without an initiative of its own; a warning naming
    // `who` without a turn manager.
    static void JoinTurnOrder(Blackbox::Tasks::Task& task, Entities::INode* unit, const char* who);
};

} // namespace Cindral::Dungeon::Interactive::Tasks
