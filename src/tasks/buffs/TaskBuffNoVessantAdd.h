#pragma once

#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the weapon spirit (its behaviour and its level) off every item the commander carries in
// this mission; any other holder is left alone. The items the campaign keeps for the commander
// are never changed: an item the unit shares with that record is replaced, for the mission only,
// by a copy of its own without the spirit.
void StripMissionVessant(Entities::INodeBuffable* holder);

template <class T>
class TaskBuffNoVessantAdd : public TaskBuff<T> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        StripMissionVessant(this->GetNodeBuffable());
        co_return;
    }
};

} // namespace Cindral::Dungeon::Buffs::Tasks
