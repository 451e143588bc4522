#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// At the beginning of the unit's turn every skill of the unit is a turn closer to ready and
// has no use in the turn yet. Here: the skills' part of the node task; the rest comes later.
class TaskNodeBattleTurnBegin : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*> {
public:
    explicit TaskNodeBattleTurnBegin(Entities::INodeSkillable* nodeSkillable);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
