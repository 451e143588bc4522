#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StandInCalls.h"
#include "grid/TargetDestroyableSearch.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackConeAreaTargetMultiProjectilesExecute::TaskSkillAttackConeAreaTargetMultiProjectilesExecute() = default;

TaskSkillAttackConeAreaTargetMultiProjectilesExecute::TaskSkillAttackConeAreaTargetMultiProjectilesExecute(
    Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillTargetDestroyableExecute(owner, skill)
{
}

TaskSkillAttackConeAreaTargetMultiProjectilesExecute::~TaskSkillAttackConeAreaTargetMultiProjectilesExecute() = default;

void TaskSkillAttackConeAreaTargetMultiProjectilesExecute::SetSearch(std::shared_ptr<Grids::TargetDestroyableSearch> value)
{
    search = std::move(value);
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetMultiProjectilesExecute::StartAttack()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(Blackbox::BlackboxText::TypeName(typeid(*this)) + " StartAttack "
                                 + std::to_string(GetTargetInfos().size()) + " targets");
    co_return;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
