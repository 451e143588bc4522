#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that repairs the affected units by that many health points.
class TaskCanticleExecuteHeal : public TaskCanticleExecute {
public:
    int healPoints = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
