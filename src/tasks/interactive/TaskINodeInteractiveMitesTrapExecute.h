#pragma once

#include "entities/NodeMitesTrap.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// A swarm trap releases a swarm: a copy from the mission's swarm-trap deployments, spawned with no
// member at the trap, shown with its name and health bar on the trap's cell (which it then
// blocks), its members crawling out of the trap; then every unit turns to its closest enemy and
// the swarm joins the turn order. All on the task's lane. No deployment, or one that is not a
// swarm, releases nothing; the execution still counts.
class TaskINodeInteractiveMitesTrapExecute : public TaskINodeInteractive<Entities::NodeMitesTrap> {
public:
    static constexpr float END_WAIT = 0.5f;
    static constexpr float TURN_DEGREES_PER_SECOND = 180.0f;

    // While no active living unit of any side stands on the trap's cell.
    static bool CanExecute(Entities::INodeInteractive* object);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
