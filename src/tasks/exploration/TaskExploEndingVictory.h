#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The campaign's victory ending after its final mission is won: the ending chosen by the sides the
// player took, and its achievements. Here: it notes "TaskExploEndingVictory"; the rules come with
// the mission end work.
class TaskExploEndingVictory : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
