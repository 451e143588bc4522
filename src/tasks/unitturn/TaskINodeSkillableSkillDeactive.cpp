/*
 * Yields to RemoveBuffs and ends once the last matching buff is off.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillDeactive.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeSkillableSkillDeactive::Execute()
{
    co_yield RemoveBuffs();
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
