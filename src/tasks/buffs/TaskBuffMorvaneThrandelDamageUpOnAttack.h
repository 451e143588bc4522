#pragma once

#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At each attack of its holder, one more damage modifier of `damageUpAfterAttack` under the
// buff's GUID, straight into the holder's attributes; the buff counts the bonus.
class TaskBuffMorvaneThrandelDamageUpOnAttack : public TaskBuff<Data::BuffMorvaneThrandelDamageUpAfterAttack> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
