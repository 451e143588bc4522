#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The shield guard's introduction as it steps up to counter its attacker. Plays its one
// introduction (once per campaign), then, when it played, takes the camera back to the tactical
// view. Runs at once.
class TaskBattleDialogSepulchanShieldCounterAttack : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                                     public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskBattleDialogSepulchanShieldCounterAttack(Entities::INodeSkillable* unit) : TaskItem(unit) {}
    Entities::INodeSkillable* GetUnit() const { return item; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool hasDialog = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
