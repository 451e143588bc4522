#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that lowers every valid unit's weapon spirits by `reduiceVessant`, not below 0 (a
// value of 0 or less changes nothing); the weapons' skills keep their forms. Refused unless some
// valid unit carries a spirit above 0.
class TaskCanticleExecuteReduiceVessant : public TaskCanticleExecute {
public:
    int reduiceVessant = 0;

    ERROR CanExecute() const override;
    Brasswick::Engine::Routine Execute() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
