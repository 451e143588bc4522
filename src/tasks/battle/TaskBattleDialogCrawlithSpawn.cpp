#include "tasks/battle/TaskBattleDialogCrawlithSpawn.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDialogCrawlithSpawn::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskBattleDialogCrawlithSpawn " + Config::NodeName::Of(item));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
