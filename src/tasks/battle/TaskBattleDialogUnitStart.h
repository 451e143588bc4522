#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Plays the battle-start dialogue popups of the units present. Here: it notes the call
// ("TaskBattleDialogUnitStart") and ends; the popups come with the battle flow work.
class TaskBattleDialogUnitStart : public Blackbox::Tasks::Task {
public:
    TaskBattleDialogUnitStart() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
