#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Ends the Raggants' hunt: the bleeding mark is hidden and taken off every living unit of the
// player's that carries it, every living Raggant loses its movement buff, and the player's side
// forgets its Raggant target at once. Run when the hunted unit dies, when a unit turns stealthy
// and at the battle's end. Runs at once, inside whatever rule ended the hunt.
class TaskRaggantBleedingTargetRemove : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
