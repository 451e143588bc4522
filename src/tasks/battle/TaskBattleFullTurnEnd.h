#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

// The end of every full turn. Here: it notes "TaskBattleFullTurnEnd"; the work comes with the
// battle flow.
class TaskBattleFullTurnEnd : public Blackbox::Tasks::Task {
public:
    TaskBattleFullTurnEnd() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
