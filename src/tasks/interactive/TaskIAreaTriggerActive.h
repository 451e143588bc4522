#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Shows a zone that can fire now over the cells it covers where it stands: it is hidden, its cells
// are rebuilt, then it is shown. A zone that cannot fire now (its alarm level not reached, spent,
// or held by a later objective) is left as it is.
class TaskIAreaTriggerActive : public Blackbox::Tasks::TaskItem<Entities::IAreaTrigger*> {
public:
    explicit TaskIAreaTriggerActive(Entities::IAreaTrigger* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
