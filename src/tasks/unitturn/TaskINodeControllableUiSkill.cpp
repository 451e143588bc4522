/*
 * A routine that ends at once, leaving the work to derived tasks.
 */
#include "tasks/unitturn/TaskINodeControllableUiSkill.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeControllableUiSkill::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
