#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaPrepare::Execute()
{
    const Data::ISkill* skill = GetSkill();
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    Blackbox::StandInCalls::Note("TaskSkillAttackSingleTargetChainConeAreaPrepare " + (asset ? asset->name : std::string("none")));
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
