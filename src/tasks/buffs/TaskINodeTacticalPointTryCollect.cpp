/*
 * Walks the active living units of the player's side and yields a nested collect task for each
 * hacker that has this source in reach and a nonzero amount to take from it. Execute is a
 * coroutine, so the amount for the next unit is worked out only when the loop resumes after the
 * previous collect task was yielded.
 */
#include "tasks/buffs/TaskINodeTacticalPointTryCollect.h"

#include "entities/INodeControllable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeTacticalPointTryCollect::Execute()
{
    using Collectables = Config::SearchINodeTacticalPointCollectableConstraints;
    // Tested once, before the loop; after that a unit is left out only for not being a hacker, for
    // reach or for a zero amount.
    if (!Collectables::CanBeCollected(item)) co_return;
    Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    if (!cindral) co_return;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive(cindral->GetPlayer())) {
        auto* hacker = dynamic_cast<Entities::INodeHacker*>(unit);
        if (!hacker) continue;
        const auto inReach = Config::SearchINodeControllableFactory::GetNodeCollectables(unit);
        if (std::find(inReach.begin(), inReach.end(), item) == inReach.end()) continue;
        const int points = Collectables::GetTacticalPointCollectable(hacker, item);
        if (points == 0) continue;
        co_yield Task::Execute(std::make_shared<TaskINodeTacticalPointCollect>(item, hacker, points));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
