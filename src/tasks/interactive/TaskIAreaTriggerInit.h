#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Initialises an area trigger. Here: it notes the call and sets up no zone.
class TaskIAreaTriggerInit : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskIAreaTriggerInit(Entities::IAreaTrigger* areaTrigger) : areaTrigger(areaTrigger) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::IAreaTrigger* areaTrigger;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
