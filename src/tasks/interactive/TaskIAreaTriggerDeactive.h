#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Hides a zone's shape and outline; its state is left alone.
class TaskIAreaTriggerDeactive : public Blackbox::Tasks::TaskItem<Entities::IAreaTrigger*>,
                                 public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskIAreaTriggerDeactive(Entities::IAreaTrigger* zone) : TaskItem(zone) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
