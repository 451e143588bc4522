#include "ai/GetTargetsWithMoveNone.h"

#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine GetTargetsWithMoveNone::GetSearchInfos()
{
    AddApproachSearchInfos();
    co_return;
}

void GetTargetsWithMoveNone::GetTargetActions()
{
    for (const SearchInfo& info : searchInfos) {
        if (!info.path) continue;
        auto plan = std::make_shared<Grids::TargetAction>(skill, info.targetDestroyableInfo);
        plan->AddMove(info.path, info.destination);
        targetActions.push_back(std::move(plan));
    }
}

} // namespace Cindral::Dungeon::AI
