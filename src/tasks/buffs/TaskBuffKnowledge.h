#pragma once

#include "data/BuffKnowledge.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At each life refresh of a destroyable holder, its critical bonus follows the health it has
// lost: `criticalPerMissingHp` per missing point, 0 to 100, in the one modifier under
// `criticalGuid` (made the first time, later only changed).
class TaskBuffKnowledge : public TaskBuff<Data::BuffKnowledge> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
