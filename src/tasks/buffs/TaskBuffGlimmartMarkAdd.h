#pragma once

#include "data/BuffGlimmartMark.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A marked holder that can be hurt has its life bar revealed at once.
class TaskBuffGlimmartMarkAdd : public TaskBuff<Data::BuffGlimmartMark> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
