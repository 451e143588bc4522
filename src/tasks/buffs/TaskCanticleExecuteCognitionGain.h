#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that gives the player's side `cognitionPoints`, no more than its gauge has room
// for. Refused while the gauge is full.
class TaskCanticleExecuteCognitionGain : public TaskCanticleExecute {
public:
    int cognitionPoints = 0;

    ERROR CanExecute() const override;
    Brasswick::Engine::Routine Execute() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
