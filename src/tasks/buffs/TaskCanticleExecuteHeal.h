#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that repairs every valid unit by `healPoints` health, no further than its maximum.
// Refused when no valid unit can be repaired; health is not looked at for that.
class TaskCanticleExecuteHeal : public TaskCanticleExecute {
public:
    int healPoints = 0;

    ERROR CanExecute() const override;
    Brasswick::Engine::Routine Execute() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
