#pragma once

#include "data/BuffIsotrelBullets.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Unstable rounds hurt the attacker after its attack, silently and without a wait:
// `damagePerAttack` health on a living holder that can use skills and be hurt.
class TaskBuffIsotrelBulletsOnAttack : public TaskBuff<Data::BuffIsotrelBullets> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
