#pragma once

#include "blackbox/Task.h"

#include <functional>

namespace Cindral::Dungeon::Exploration::Tasks {

// Tells its continuation whether the mission is won (its primary objective has succeeded) and
// runs the routine it returns; without one it ends at once. The check changes nothing.
class TaskExploCheckEnd : public Blackbox::Tasks::Task {
public:
    using Callback = std::function<Brasswick::Engine::Routine(bool)>;

    explicit TaskExploCheckEnd(Callback onEnded);

    // The current mission's primary objective reports SUCCESS; false without a mission, a
    // primary objective or its objective.
    static bool CheckVictory();

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Callback onEnded;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
