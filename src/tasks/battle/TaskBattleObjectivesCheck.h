#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

// Starts the current battle objective and, when asked to check it, completes it once met and goes
// on with the next. Starting shows the title when asked and runs the start task only when
// checking; a completed objective refreshes the panel, runs its triggered tasks once the timeline
// is empty and hands over to a new check that shows the next one's title.
class TaskBattleObjectivesCheck : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleObjectivesCheck(bool checkObjective) : checkObjective(checkObjective) {}
    // The next objective started shows its title; returns this task.
    TaskBattleObjectivesCheck& ShowTitle()
    {
        showTitle = true;
        return *this;
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool checkObjective;
    bool showTitle = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
