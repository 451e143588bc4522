#pragma once

#include "data/BuffPlayerCognitionPerTurn.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the player's side `pointToAdd` cognition points (whatever entity it is run for, through
// TaskNodePlayerTacticalPointAdd, which keeps them within the gauge), then holds its routine for
// one second of game time so the gain is seen.
class TaskBuffPlayerIncreaseCognition : public TaskBuff<Data::BuffPlayerCognitionPerTurn> {
public:
    explicit TaskBuffPlayerIncreaseCognition(int pointToAdd = 1) : pointToAdd(pointToAdd) {}
    TaskBuffPlayerIncreaseCognition(Entities::INodeBuffable* node, int pointToAdd) : pointToAdd(pointToAdd)
    {
        SetNodeBuffable(node);
    }

    int GetPointToAdd() const { return pointToAdd; }

    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    int pointToAdd;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
