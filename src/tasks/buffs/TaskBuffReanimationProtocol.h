#pragma once

#include "data/BuffReanimationProtocolBeginTurn.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// The reanimation protocol stands its dead holder up again while the buff has revivals left:
// the protocol's text over it, the revival with the buff's heal as health (the sect's boss also
// takes it as its health maximum), its life bar for 2 s, the revival counted, its pose back to
// standing and a turn towards the closest enemies.
class TaskBuffReanimationProtocol : public TaskBuff<Data::BuffReanimationProtocolBeginTurn> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
