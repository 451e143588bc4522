#pragma once

#include "blackbox/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class AreaSpawnEnemy;
class INodeContainer;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Exploration {
class RandomSpawnConfig;
class RandomSpawnDeployment;
class RandomSpawnEntityData;
} // namespace Cindral::Dungeon::Exploration

namespace Cindral::Dungeon::Battle::Tasks {

// Fills the room's enemy spawn markers with enemies drawn from the mission's spawn table: the
// markers that belong to no container share the battle's budget, each container's markers get
// a container budget of their own. Entries drawn are counted across every group, so an entry's
// minimum and maximum hold for the whole battle. One frame passes after each enemy.
class TaskBattleSpawnEnemies : public Blackbox::Tasks::Task {
public:
    // The key of the markers that belong to no container.
    static inline const std::string DEFAULT_CONTAINER = "C";

    // The markers of one group, keyed by the nearest container on the marker or its parents;
    // a null container is the DEFAULT_CONTAINER group.
    struct SpawnGroup {
        Entities::INodeContainer* container = nullptr;
        std::vector<Entities::AreaSpawnEnemy*> markers;
    };

    const Exploration::RandomSpawnDeployment* deployment = nullptr;
    // The groups in the order their first marker was met (registry order).
    std::vector<SpawnGroup> spawnsWithContainer;
    std::vector<const Exploration::RandomSpawnEntityData*> spawnedEntities;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    Brasswick::Engine::Routine DefaultSpawn(std::vector<Entities::AreaSpawnEnemy*> markers);
    Brasswick::Engine::Routine SpawnInContainer(Entities::INodeContainer* container,
                                                std::vector<Entities::AreaSpawnEnemy*> markers);
    Brasswick::Engine::Routine Spawn(std::int32_t points, std::vector<Entities::AreaSpawnEnemy*> markers);

private:
    // The table drawn from, for the error naming a bad entry.
    const Exploration::RandomSpawnConfig* config = nullptr;
};

} // namespace Cindral::Dungeon::Battle::Tasks
