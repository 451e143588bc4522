#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The reanimation countdown of a dead enemy unit at its turn's beginning. Here: it notes
// "<class> <unit>"; the countdown comes with the battle flow work.
class TaskBattleRevive : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    explicit TaskBattleRevive(Entities::INodeDestroyable* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
