/*
 * Tests whether a collection is worthwhile and builds the task that carries it out. The amount is
 * worked out when Trigger is called, not when the trigger is made.
 */
#include "entities/AreaCollectTrigger.h"

#include "entities/INodeControllable.h"
#include "entities/INodeHacker.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

bool AreaCollectTrigger::HasSomethingToTrigger() const
{
    return !Config::SearchNodePlayerConstraints::IsCognitionGaugeFull();
}

std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> AreaCollectTrigger::Trigger()
{
    using Collectables = Config::SearchINodeTacticalPointCollectableConstraints;
    NodePlayer* side = collector ? collector->GetNodePlayer() : nullptr;
    // The cast selects the overload: a collector that is an INodeHacker is measured itself,
    // otherwise its NodePlayer is used. A null collector fails the cast and leaves side null.
    auto* hacker = dynamic_cast<INodeHacker*>(collector);
    const int points = hacker ? Collectables::GetTacticalPointCollectable(hacker, collectable)
                              : Collectables::GetTacticalPointCollectable(side, collectable);
    return std::make_shared<Buffs::Tasks::TaskINodeTacticalPointCollect>(collectable, side, points);
}

} // namespace Cindral::Dungeon::Entities
