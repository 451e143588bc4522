#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Cognition points for the player's side, when it has none left. Here: it keeps the number it
// was made with, and running it notes its class.
class TaskBuffIncreaseCognition : public TaskBuffEffect {
public:
    explicit TaskBuffIncreaseCognition(int pointPerTurn) : pointPerTurn(pointPerTurn) {}
    int GetPointPerTurn() const { return pointPerTurn; }

private:
    int pointPerTurn;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
