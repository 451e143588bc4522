#pragma once

#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Cognition points for a side at its owner's turn, then a one-second wait. Here: it keeps the
// number it was made with, and running it notes its class.
class TaskBuffPlayerIncreaseCognition : public TaskBuffEffect {
public:
    explicit TaskBuffPlayerIncreaseCognition(int cognitionPerTurn) : cognitionPerTurn(cognitionPerTurn) {}
    int GetCognitionPerTurn() const { return cognitionPerTurn; }

private:
    int cognitionPerTurn;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
