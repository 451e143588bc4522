#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A zone's first showing when its battle starts or is restored: shown as the showing task does,
// unless a rising platform that has not risen yet carries it (its rise shows the zone).
class TaskIAreaTriggerInit : public Blackbox::Tasks::TaskItem<Entities::IAreaTrigger*> {
public:
    explicit TaskIAreaTriggerInit(Entities::IAreaTrigger* areaTrigger) : TaskItem(areaTrigger) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
