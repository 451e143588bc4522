/*
 * Walks the unit along the path of its plan. IsFailure makes sure that the unit, the plan and the
 * path exist, so Task uses them untested.
 */
#include "ai/ActionSkillMove.h"

#include "entities/INodeSkillable.h"
#include "grid/GridPath.h"
#include "grid/TargetAction.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMoveExecute.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::AI {

void ActionSkillMove::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillMove::IsFailure()
{
    if (ActionINodeControllableSkill::IsFailure()) return true;
    const auto plan = Plan();
    if (!plan || !plan->Path()) return true;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const Grids::GridNode* last = plan->Path()->GetLast();
    // A path ending where the unit stands is refused, while one with no last cell goes on to the
    // CanMove test.
    if (last && last == unit->GetGridNode()) return true;
    return !Cindral::Config::SearchINodeSkillableConstraints::CanMove(unit);
}

Brasswick::Engine::Routine ActionSkillMove::Task()
{
    // The walk gets its own copy: the plan keeps its path for the nodes that read it later.
    std::vector<Grids::GridPath> whole = Plan()->Path()->Split({});
    auto move = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillMoveExecute>(nodeSkillable.Get(), std::move(whole.front()));
    // Set before the task is handed over, so the walk starts with its use check already off.
    move->SetForceUse(true);
    return RunTask(move, Name());
}

} // namespace Cindral::Dungeon::AI
