#pragma once

#include "data/BuffAcid.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Acid eats its living holder at the end of its turn: the acid's text, effect and sound, then
// `damagePerTurn` health whatever the armour, the holder counting as its own killer.
class TaskBuffAcidEndTurn : public TaskBuff<Data::BuffAcid> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
