#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// At the start of a battle every skill of the unit is ready, with no use in the turn or the
// battle. Here: the skills' part of the node task; the unit's other capabilities come later.
class TaskNodeBattleStart : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*> {
public:
    explicit TaskNodeBattleStart(Entities::INodeSkillable* nodeSkillable);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
