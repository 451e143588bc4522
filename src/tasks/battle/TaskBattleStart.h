#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The battle begins: its start hooks run one after the other as children, the turn number is
// cleared, every active node gets its battle start and so do the player's units not dead that
// are not on the field (each unit once), every unit turns towards its closest enemy, and the
// turn loop starts on a clean routine stack: nothing that led here resumes.
class TaskBattleStart : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
