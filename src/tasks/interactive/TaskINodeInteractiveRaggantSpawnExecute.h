#pragma once

#include "entities/NodeRaggantSpawn.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// The Raggant spawn point's execution, in its least form: the running index the spawn points of
// one trigger-all share (reset by the trigger-all before its first object), and a note of its
// run ("TaskINodeInteractiveRaggantSpawnExecute <object>"). It releases no unit.
class TaskINodeInteractiveRaggantSpawnExecute : public TaskINodeInteractive<Entities::NodeRaggantSpawn> {
public:
    static inline int nbSpawnIndex = 0;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
