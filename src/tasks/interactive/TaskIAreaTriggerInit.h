#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Initialises an area trigger. Here: it notes the call; the zones come with the interactive
// objects work.
class TaskIAreaTriggerInit : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskIAreaTriggerInit(Entities::IAreaTrigger* areaTrigger) : areaTrigger(areaTrigger) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::IAreaTrigger* areaTrigger;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
