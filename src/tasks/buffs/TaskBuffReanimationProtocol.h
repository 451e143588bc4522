#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// The reanimation protocol stands its dead holder up again while the buff has revivals left:
// with the buff's heal as health (the sect's boss also takes it as its health maximum), and
// the revival counted. Noted as "TaskBuffReanimationProtocol <unit> <count>/<max>" when it
// acts; it shows no text or animation and turns no unit.
class TaskBuffReanimationProtocol : public TaskBuffEffect {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
