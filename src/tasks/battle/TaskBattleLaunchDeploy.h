#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The deployment phase of a launched battle (or of one restored before its first turn): the
// player places the units offered (every unit not dead when the side can pay for the cheapest
// troop in reserve, else the commanders only; none in a room that places its units itself),
// then the battle music starts unless one plays already, every unit turns towards its closest
// enemy, the camera zooms out, the player's units refresh their state, every living unit's
// cells are blocked, the objectives are checked once and the battle starts (TaskBattleStart).
class TaskBattleLaunchDeploy : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
