#pragma once

#include "entities/NodeVexilTurret.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// A rotating turret's shot at a full turn. With its health bar up it looks for a unit in reach of
// its weapon; with one it stops its sweep, hands over to the behaviour tree of its object (which
// picks the target and fires) and, once the tree has ended, sweeps again; without one it shows
// "HUD/NoTarget" for 1 s. A turret without its weapon skill or without a tree component cannot
// fire: an error naming it, and the turn goes on as without a target. A tree that is disabled
// before it ends, or that runs for more than 30 s, ends the wait with an error.
class TaskINodeInteractiveVexilTurretExecute : public TaskINodeInteractive<Entities::NodeVexilTurret> {
public:
    static constexpr const char* NO_TARGET_TERM = "HUD/NoTarget";
    static constexpr float NO_TARGET_DURATION = 1.0f;
    static constexpr float TREE_TIME_LIMIT = 30.0f;

    using TaskINodeInteractive::TaskINodeInteractive;

    // A turret may always fire.
    static bool CanExecute(Entities::INodeInteractive* turret);
    // Whether a unit stands in reach of the turret's weapon (its NERROW_SHREDDER skill's default
    // targeting, melee aggro ignored); false, with an error naming it, without that skill.
    static bool HasTarget(Entities::NodeVexilTurret* turret);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Set when the tree reports its end.
    bool behaviorEnded = false;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
