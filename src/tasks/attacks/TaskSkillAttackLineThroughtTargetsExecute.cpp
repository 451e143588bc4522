#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StandInCalls.h"
#include "tasks/attacks/AttackStandInText.h"

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackLineThroughtTargetsExecute::TaskSkillAttackLineThroughtTargetsExecute() = default;

TaskSkillAttackLineThroughtTargetsExecute::TaskSkillAttackLineThroughtTargetsExecute(Entities::INodeSkillable* owner,
                                                                                     Data::ISkill* skill)
    : TaskINodeSkillableSkillTargetDestroyableExecute(owner, skill)
{
}

TaskSkillAttackLineThroughtTargetsExecute::~TaskSkillAttackLineThroughtTargetsExecute() = default;

Brasswick::Engine::Routine TaskSkillAttackLineThroughtTargetsExecute::StartAttack()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(Blackbox::BlackboxText::TypeName(typeid(*this)) + " StartAttack "
                                 + std::to_string(GetTargetInfos().size()) + " targets to "
                                 + AttackStandInText::Point(destination));
    co_return;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
