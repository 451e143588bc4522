/*
 * Switches a skill's owner buffs on through ApplyBuffs and ends with it.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillActive.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeSkillableSkillActive::Execute()
{
    co_yield ApplyBuffs();
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
