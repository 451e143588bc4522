#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeSkillableLumivellVision::Execute()
{
    co_return;
}

void TaskINodeSkillableLumivellVision::ResetDisplayValues()
{
    displayName = true;
    groundTiles = true;
    ++resetCount;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
