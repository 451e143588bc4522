/*
 * Decides whether an area trigger may fire now, from the alarm level, the trigger's own state and
 * the go-to-position objectives still waiting for it. The overload with a side adds a membership
 * test and leaves the rest to the plain one. Nothing is stored here, so an answer holds only until
 * one of those inputs changes.
 */
#include "helpers/SearchIAreaTriggerConstraints.h"

#include "entities/IAreaTrigger.h"
#include "hub/ObjectiveGoToPosition.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>

namespace Cindral::Config {

namespace {

bool Waits(const Hub::ObjectiveGoToPosition& objective, Dungeon::Entities::IAreaTrigger* trigger)
{
    const auto remaining = objective.GetRemainingAreaTriggers();
    return std::find(remaining.begin(), remaining.end(), trigger) != remaining.end();
}

Dungeon::Exploration::AWAKE_LEVEL AlarmLevel()
{
    const auto& gauge = Dungeon::Exploration::DungeonManager::dungeonAwakeGauge;
    // Without a gauge the level is LEVEL_0, so a trigger that asks for a higher one is refused.
    return gauge ? gauge->GetCurrentAlarmLevel() : Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0;
}

} // namespace

bool SearchIAreaTriggerConstraints::CanBeTriggered(IAreaTrigger* trigger, const std::shared_ptr<Dungeon::Entities::Player>& side)
{
    if (!trigger || !side) return false;
    const auto sides = trigger->GetPlayerTriggerables();
    return std::find(sides.begin(), sides.end(), side) != sides.end() && CanBeTriggered(trigger);
}

bool SearchIAreaTriggerConstraints::CanBeTriggered(IAreaTrigger* trigger)
{
    if (!trigger) return false;
    if (AlarmLevel() < trigger->GetAwakeLevel()) return false;
    if (trigger->TriggerOnlyOnce() && trigger->GetIsTriggered()) return false;
    // Asked before IsProtected: a trigger the current objective waits for may also be among the
    // remaining objectives, and would then be held back.
    if (InCurrentObjective(trigger)) return true;
    return !IsProtected(trigger);
}

bool SearchIAreaTriggerConstraints::IsProtected(IAreaTrigger* trigger)
{
    if (!trigger) return false;
    for (const auto& objective : Dungeon::Battle::BattleManager::GetRemainingObjectivesGoToPosition()) {
        if (Waits(*objective, trigger)) return true;
    }
    return false;
}

bool SearchIAreaTriggerConstraints::InCurrentObjective(IAreaTrigger* trigger)
{
    // The cast gives null when there is no objective or it is of another kind, and the answer is
    // then false.
    const auto current = std::dynamic_pointer_cast<Hub::ObjectiveGoToPosition>(Dungeon::Battle::BattleManager::GetObjective());
    return trigger && current && Waits(*current, trigger);
}

bool SearchIAreaTriggerConstraints::HasSomethingToTrigger(IAreaTrigger* trigger)
{
    return trigger && trigger->HasSomethingToTrigger();
}

} // namespace Cindral::Config
