/*
 * Answers the state of a kill-all objective with a fresh enemy search on every call, so no result
 * is cached between calls.
 */
#include "tasks/battle/TaskBattleKillAllEnemiesCheckState.h"

#include "helpers/SearchBattleConstraints.h"
#include "hub/ObjectiveKillAllEnemies.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleKillAllEnemiesCheckState::TaskBattleKillAllEnemiesCheckState(std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective)
    : objective(std::move(objective))
{
}

Exploration::Objective::STATE TaskBattleKillAllEnemiesCheckState::GetState() const
{
    // An empty search result is the whole test, so SUCCESS also comes back when no enemy was there
    // to begin with.
    return Config::SearchBattleConstraints::GetRemainingEnemies().empty() ? Exploration::Objective::STATE::SUCCESS
                                                                          : Exploration::Objective::STATE::IN_PROGRESS;
}

} // namespace Cindral::Dungeon::Battle::Tasks
