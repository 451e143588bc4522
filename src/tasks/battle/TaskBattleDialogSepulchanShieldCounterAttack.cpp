#include "tasks/battle/TaskBattleDialogSepulchanShieldCounterAttack.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDialogSepulchanShieldCounterAttack::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskBattleDialogSepulchanShieldCounterAttack " + Config::NodeName::Of(item));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
