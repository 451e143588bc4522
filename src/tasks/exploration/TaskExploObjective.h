#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

// A task bound to one mission objective of kind T. Its own routine ends at once; each
// objective kind's task supplies the work.
template <class T>
class TaskExploObjective : public Blackbox::Tasks::Task {
public:
    explicit TaskExploObjective(std::shared_ptr<T> objective) : objective(std::move(objective)) {}

    const std::shared_ptr<T>& GetObjective() const { return objective; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }

protected:
    std::shared_ptr<T> objective;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
