#pragma once

#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At the end of the battle the holder gives back every critical-chance modifier under the
// buff's GUID and the bonus goes back to 0; the attack count stays.
class TaskBuffMorvaneThrandelCriticalUpBonusEndBattle : public TaskBuff<Data::BuffMorvaneThrandelCriticalUpAfterAttack> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
