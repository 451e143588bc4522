#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The second content pack's chain has ended: its battle is fought in the same room. The game
// context goes, the exploration music stops behind the loading screen, the cinematic camera
// gives way to the battle rig, the room's battle layouts are shown and the layout and start
// position the chain's rewards chose last (the player side's) are applied; then a new battle
// starts on a clean routine stack.
class TaskDlcSchismarStartBattle : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
