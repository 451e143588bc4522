#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The shield guard's spoken line as it steps up to counter its attacker. In its least form: it
// notes the call ("TaskBattleDialogSepulchanShieldCounterAttack <unit>") and shows nothing.
// Runs at once.
class TaskBattleDialogSepulchanShieldCounterAttack : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                                     public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskBattleDialogSepulchanShieldCounterAttack(Entities::INodeSkillable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
