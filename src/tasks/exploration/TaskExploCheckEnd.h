#pragma once

#include "blackbox/Task.h"

#include <functional>

namespace Cindral::Dungeon::Exploration::Tasks {

// Calls its callback with whether the mission's primary objective has succeeded and runs the
// routine it returns. Here: the answer is `succeeded` (false unless a test scripts it) and the
// call is noted ("TaskExploCheckEnd true|false"); the objectives come with the mission
// objectives work.
class TaskExploCheckEnd : public Blackbox::Tasks::Task {
public:
    using Callback = std::function<Brasswick::Engine::Routine(bool)>;

    static inline bool succeeded = false;

    explicit TaskExploCheckEnd(Callback callback);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Callback callback;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
