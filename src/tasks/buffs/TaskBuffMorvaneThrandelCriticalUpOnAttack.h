#pragma once

#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At each attack of its holder, one more critical-chance modifier of `criticalUpAfterAttack` under
// the buff's GUID, straight into the holder's attributes, with the buff's effect; the buff counts
// the attack and the bonus.
class TaskBuffMorvaneThrandelCriticalUpOnAttack : public TaskBuff<Data::BuffMorvaneThrandelCriticalUpAfterAttack> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
