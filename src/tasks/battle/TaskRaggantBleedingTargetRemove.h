#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The clearing of the Raggant rule's bleeding-target marks at the battle's end. In its least
// form: it notes "TaskRaggantBleedingTargetRemove" and clears nothing.
class TaskRaggantBleedingTargetRemove : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
