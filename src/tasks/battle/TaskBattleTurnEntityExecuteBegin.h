#pragma once

#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Tasks {

// An entry's turn begins: input cleared, the timeline played out, the reaction pass, the entry
// made current, then its own begin task.
class TaskBattleTurnEntityExecuteBegin : public Blackbox::Tasks::TaskItem<std::shared_ptr<ITurnEntity>> {
public:
    using TaskItem::TaskItem;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
