#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The bleeding-target marks of the Raggant rule are cleared at the battle's end. Here: it notes
// "TaskRaggantBleedingTargetRemove"; the marks' clearing comes with that rule's work.
class TaskRaggantBleedingTargetRemove : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
