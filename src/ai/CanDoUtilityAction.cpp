/*
 * Inverts the aggro-target lookup into a condition: a target found gives Failure, none gives
 * Success, looked up afresh on each update.
 */
#include "ai/CanDoUtilityAction.h"

#include "helpers/SearchINodeSkillableConstraints.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus CanDoUtilityAction::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    return Config::SearchINodeSkillableConstraints::GetAggroTarget(nodeSkillable.Get()) ? TaskStatus::Failure
                                                                                        : TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
