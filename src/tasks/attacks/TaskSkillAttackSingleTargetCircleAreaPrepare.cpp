#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"

#include "data/ISkill.h"
#include "data/Skill.h"

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillAttackSingleTargetCircleAreaPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
