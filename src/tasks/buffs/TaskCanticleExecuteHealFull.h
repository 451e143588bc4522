#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that repairs every valid unit to its full health. Refused when no valid unit can
// be repaired; health is not looked at for that.
class TaskCanticleExecuteHealFull : public TaskCanticleExecute {
public:
    ERROR CanExecute() const override;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
