#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Skips the battle from the pause window: the battle's victory. Here: it notes the call; the
// rules come with the exploration work.
class TaskSkipBattle : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
