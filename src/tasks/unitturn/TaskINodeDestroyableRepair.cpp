/*
 * Turns one hit into a queued repair action, a battle-wide refresh told who was repaired, and a
 * final turn-order step. Execute takes the unit from the hit alone, so a hit without info or
 * target makes the whole task do nothing, even when the task was given a unit.
 */
#include "tasks/unitturn/TaskINodeDestroyableRepair.h"

#include "actions/ActionINodeDestroyableRepairCindra.h"
#include "entities/INodeDestroyable.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeDestroyableRepair::TaskINodeDestroyableRepair(Entities::INodeDestroyable* unit,
                                                       std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : TaskItem(unit), hitInfo(std::move(hitInfo))
{
}

Brasswick::Engine::Routine TaskINodeDestroyableRepair::Execute()
{
    Entities::INodeDestroyable* target = hitInfo && hitInfo->GetInfo() ? hitInfo->GetInfo()->GetTarget() : nullptr;
    if (!target) co_return;
    AddAction(std::make_shared<Actions::ActionINodeDestroyableRepairCindra>(target, hitInfo));
    auto refresh = std::make_shared<Battle::Tasks::TaskBattleGlobalRefresh>();
    // The refresh has to know the repaired unit before it is run.
    refresh->SetRepair(target);
    co_yield Task::Execute(refresh);
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
