/*
 * Sends the unit to the position of the plan's destination cell with a new
 * TaskSkillSentinelJumpExecute. IsFailure and Task both find the cell through DestinationCell.
 */
#include "ai/ActionSkillSentinelJump.h"

#include "entities/INodeSkillable.h"
#include "grid/BFSData.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "tasks/enemy/TaskSkillSentinelJumpExecute.h"

#include <memory>

namespace Cindral::Dungeon::AI {

namespace {
// Gives null when the plan, its destination or the destination's cell is missing, so one
// comparison in IsFailure covers all three.
const Grids::GridNode* DestinationCell(const std::shared_ptr<Grids::TargetAction>& plan)
{
    const auto& destination = plan ? plan->Destination() : nullptr;
    return destination ? destination->node : nullptr;
}
} // namespace

void ActionSkillSentinelJump::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillSentinelJump::IsFailure()
{
    if (ActionINodeControllableSkill::IsFailure()) return true;
    return !sharedTargetAction || DestinationCell(Plan()) == nullptr;
}

Brasswick::Engine::Routine ActionSkillSentinelJump::Task()
{
    // The cell is dereferenced untested, which relies on IsFailure having run first.
    const glm::vec3 destination = DestinationCell(Plan())->Position();
    return RunTask(std::make_shared<Enemy::Tasks::TaskSkillSentinelJumpExecute>(nodeSkillable.Get(), skill.get(), destination),
                   Name());
}

} // namespace Cindral::Dungeon::AI
