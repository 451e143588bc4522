#pragma once

#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At the end of the battle the holder gives back every damage modifier under the buff's GUID
// and the bonus goes back to 0.
class TaskBuffMorvaneThrandelDamageUpBonusEndBattle : public TaskBuff<Data::BuffMorvaneThrandelDamageUpAfterAttack> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
