/*
 * Adds the shots at empty cells to a volley, drawing on the search handed over through SetSearch.
 * ExtraProjectiles asks FreeCells for a shuffled list and spends one interactive lane per cell
 * from its front. Without a search it adds nothing.
 */
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"

#include "actions/ActionINodeAttack.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/attacks/FreeCells.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackConeAreaTargetMultiProjectilesExecute::TaskSkillAttackConeAreaTargetMultiProjectilesExecute() = default;

TaskSkillAttackConeAreaTargetMultiProjectilesExecute::TaskSkillAttackConeAreaTargetMultiProjectilesExecute(
    Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskSkillAttackProjectilesExecute(owner, skill)
{
}

TaskSkillAttackConeAreaTargetMultiProjectilesExecute::~TaskSkillAttackConeAreaTargetMultiProjectilesExecute() = default;

void TaskSkillAttackConeAreaTargetMultiProjectilesExecute::SetSearch(std::shared_ptr<Grids::TargetDestroyableSearch> value)
{
    search = std::move(value);
}

void TaskSkillAttackConeAreaTargetMultiProjectilesExecute::ExtraProjectiles(Actions::ActionINodeAttack& action)
{
    const int most = GetMaxProjectilesOnEmptyNodes();
    // Tested ahead of the shuffle, so a subclass whose limit is 0 takes no random draw here.
    if (most < 1 || !search) return;
    const std::vector<Grids::GridNode*> cells = FreeCells::Shuffled(search->GetNodes());
    // With a limit of 10, 7 free cells give 7 shots and 25 give 10. No cell is used twice.
    const int count = std::min(static_cast<int>(cells.size()), most);
    for (int k = 0; k < count; ++k) {
        const LAYER lane = Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(k);
        action.SetStepLayer(lane);
        // The wait has to be queued on the lane before the attack, or the shot would not be held
        // back by the default lane.
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(LAYER::DEFAULT,
                                                                            Blackbox::Timelines::TimelineConfig::SUB_LAYER::DEFAULT),
                   lane);
        action.Attack(cells[static_cast<std::size_t>(k)]->Position());
    }
}

} // namespace Cindral::Dungeon::Attacks::Tasks
