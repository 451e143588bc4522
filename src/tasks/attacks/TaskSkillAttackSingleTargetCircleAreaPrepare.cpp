#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillAttackSingleTargetCircleAreaPrepare::Execute()
{
    const Data::ISkill* skill = GetSkill();
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskSkillAttackSingleTargetCircleAreaPrepare " + (asset ? asset->name : std::string("none")));
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
