#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Skips the battle from the pause window: the battle's victory, waited for. No guard of its own:
// the pause window offers it only where skipping is allowed.
class TaskSkipBattle : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
