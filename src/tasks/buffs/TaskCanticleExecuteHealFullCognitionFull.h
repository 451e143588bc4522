#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that repairs every valid unit to its full health, then fills the player's cognition
// gauge. Refused only when the gauge is full and no valid unit can be repaired.
class TaskCanticleExecuteHealFullCognitionFull : public TaskCanticleExecute {
public:
    ERROR CanExecute() const override;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
