#pragma once

#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Corrupted gear hurts the attacker after its attack: the text, the acid's effect and sound, then
// `damagePerAttack` health, without the attacker's own armour-breaking buffs joining in.
class TaskBuffCorruptedTechnologyAfterAttack : public TaskBuff<Data::BuffCorruptedTechnologyAfterAttack> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
