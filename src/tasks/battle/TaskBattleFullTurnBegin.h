#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

// The start of every full turn. Here: it notes "TaskBattleFullTurnBegin"; the work comes with the
// battle flow.
class TaskBattleFullTurnBegin : public Blackbox::Tasks::Task {
public:
    TaskBattleFullTurnBegin() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
