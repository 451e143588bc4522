/*
 * Answers from the current map's event nodes whether those carrying an event listed by the
 * objective have ended. It is a plain query that keeps nothing between calls, so the answer
 * follows the map as it stands.
 */
#include "tasks/exploration/TaskExploCompleteSpecificsEventsCheckState.h"

#include "entities/INodeDungeonEvent.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"

#include <algorithm>

namespace Cindral::Dungeon::Exploration::Tasks {

Objective::STATE TaskExploCompleteSpecificsEventsCheckState::GetState() const
{
    const Map* map = DungeonManager::map.get();
    if (!map || !objective) return Objective::STATE::IN_PROGRESS;
    const auto& listed = objective->dungeonEvents;
    for (Entities::INodeDungeonEvent* node : map->GetAllEvents()) {
        if (!node) continue;
        const std::shared_ptr<DungeonEvent> event = node->GetDungeonEvent();
        // Events match by pointer identity, so an equal copy of a listed event would not count.
        if (!event || std::find(listed.begin(), listed.end(), event) == listed.end()) continue;
        if (!node->GetIsEnded()) return Objective::STATE::IN_PROGRESS;
    }
    return Objective::STATE::SUCCESS;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
