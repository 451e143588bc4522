#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Puts the given player units on random free cells of the room's spawn zones and activates
// them, one after the other in the same frame (a unit placed first holds its cells when the next
// one's cells are tested), then turns every unit towards its closest enemy at once. A unit with
// no fitting cell stays where it was, inactive.
class TaskBattleRandomlyDeployCindralEntities : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskBattleRandomlyDeployCindralEntities(std::vector<Entities::INodePlayable*> playableToSpawns)
        : playableToSpawns(std::move(playableToSpawns))
    {
    }

    std::vector<Entities::INodePlayable*> playableToSpawns;
    // The candidate cells, rebuilt and shuffled for every unit.
    std::vector<Grids::GridNode*> availableSpawnNodes;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    void RandomSpawn(Entities::INodePlayable* unit);
    void RefreshAvailableSpawnNodes();
};

} // namespace Cindral::Dungeon::Battle::Tasks
