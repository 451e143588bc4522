#include "tasks/battle/TaskBattleRevive.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleRevive::Execute()
{
    if (!item) co_return;
    Blackbox::StandInCalls::Note("TaskBattleRevive " + Config::NodeName::Of(item));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
