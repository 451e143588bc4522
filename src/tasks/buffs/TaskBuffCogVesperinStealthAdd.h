#pragma once

#include "data/BuffCogVesperinStealth.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At each battle start: the holder's critical modifier under `criticalGuid` (given once), then
// the stealth the buff lends, which lasts until the holder's next base attack.
class TaskBuffCogVesperinStealthAdd : public TaskBuff<Data::BuffCogVesperinStealth> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
