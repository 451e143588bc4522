#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The battle is won: the room's battle-won cinematic, the battle's end, a second, the victory,
// then the leave (except in the single-room test mode, which stays in the battle). Notes
// "TaskBattleVictory".
class TaskBattleVictory : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
