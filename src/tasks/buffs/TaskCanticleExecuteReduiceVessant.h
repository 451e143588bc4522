#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that lowers the affected units' weapon-spirit charge by that much.
class TaskCanticleExecuteReduiceVessant : public TaskCanticleExecute {
public:
    int reduiceVessant = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
