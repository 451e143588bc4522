#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::AI {

// A plain task around a routine, for code that must put an arbitrary routine through the task
// engine: its execution runs the routine once, nested, and ends.
class ActionTaskInstance : public Blackbox::Tasks::Task {
public:
    explicit ActionTaskInstance(Brasswick::Engine::Routine task);
    ~ActionTaskInstance() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine task;
};

} // namespace Cindral::Dungeon::AI
