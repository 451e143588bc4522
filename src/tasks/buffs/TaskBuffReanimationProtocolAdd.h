#pragma once

#include "data/BuffReanimationProtocolBeginTurn.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// When the protocol is added and at each battle start: every revival is available again and
// the holder's models take their reanimation pose.
class TaskBuffReanimationProtocolAdd : public TaskBuff<Data::BuffReanimationProtocolBeginTurn> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
