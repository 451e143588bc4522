#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle whose gain is carried by its side buffs: the play shows over each valid unit the
// energetic and the physical armour its side buffs give (0 when the canticle carries none), for
// the show time. Refused when no unit is valid.
class TaskCanticleExecuteOrvandelBlessArmorEnerPhys : public TaskCanticleExecute {
public:
    ERROR CanExecute() const override { return AnyControllableTarget(); }
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
