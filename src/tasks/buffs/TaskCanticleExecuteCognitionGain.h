#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that fills the side's cognition gauge by that many points.
class TaskCanticleExecuteCognitionGain : public TaskCanticleExecute {
public:
    int cognitionPoints = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
