#pragma once

#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Cognition for the player's side while its gauge is empty, whichever side the holder is on:
// camera, the holder praying, then `pointToAdd` points, the extraction effect and the gain's
// text. Nothing while the side holds points or its gauge is full; without a player side nothing,
// with one warning.
Brasswick::Engine::Routine RunBuffIncreaseCognition(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int pointToAdd);

// The per-turn cognition of the buff T, with the figure of the moment T hands it out.
template <class T>
class TaskBuffIncreaseCognition : public TaskBuff<T> {
public:
    explicit TaskBuffIncreaseCognition(int pointToAdd = 1) : pointToAdd(pointToAdd) {}
    TaskBuffIncreaseCognition(Entities::INodeBuffable* holder, int pointToAdd) : pointToAdd(pointToAdd)
    {
        this->SetNodeBuffable(holder);
    }
    int GetPointToAdd() const { return pointToAdd; }

    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (!this->GetNodeBuffable()) co_return;
        co_yield RunBuffIncreaseCognition(*this, this->GetNodeBuffable(), pointToAdd);
    }

private:
    int pointToAdd = 1;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
