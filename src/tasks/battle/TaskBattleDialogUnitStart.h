#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The battle-start dialogue popups of the units present. In its least form: it notes its run
// ("TaskBattleDialogUnitStart") and shows nothing.
class TaskBattleDialogUnitStart : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
