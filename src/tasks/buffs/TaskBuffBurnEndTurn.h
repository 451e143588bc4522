#pragma once

#include "data/BuffBurn.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Fire burns its living holder at the end of its turn: the burn's text, effect and sound, then
// `damagePerTurn` health whatever the armour, the holder counting as its own killer.
class TaskBuffBurnEndTurn : public TaskBuff<Data::BuffBurn> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
