#pragma once

#include "entities/NodeSarcophagus.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::Entities {
class IEntityControllable;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A sarcophagus releases its unit: a fresh copy of its override, else the mission's choice, spawned
// inside it, turned to its spawn cell, shown as the coffin opens, its name and health shown while
// it walks out onto the cell, then refreshed and added to the turn order. All on the task's lane.
// Without a unit (no override and no mission, configuration or choice) nothing is released; the
// execution still counts.
class TaskINodeInteractiveSarcophagusExecute : public TaskINodeInteractive<Entities::NodeSarcophagus> {
public:
    static constexpr float TURN_DEGREES_PER_SECOND = 360.0f;
    static constexpr float END_WAIT = 0.5f;

    // The walking cell under the sarcophagus's spawn anchor; null without one.
    static Grids::GridNode* GetSpawnGridNode(const Entities::NodeSarcophagus* sarcophagus);
    // While that cell is walkable.
    static bool CanExecute(Entities::INodeInteractive* object);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Entities::IEntityControllable> Release() const;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
