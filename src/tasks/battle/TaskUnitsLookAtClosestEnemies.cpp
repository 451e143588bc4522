#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskUnitsLookAtClosestEnemies::Execute()
{
    Blackbox::StandInCalls::Note("TaskUnitsLookAtClosestEnemies " + Blackbox::StandInText::Number(degreesPerSecond));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
