/*
 * Queues one action that makes a restored drone follow its saved node again.
 */
#include "tasks/buffs/TaskLoadDataNodeOrbdrone.h"

#include "actions/ActionNodeOrbdroneSetFollow.h"
#include "data/IEquipment.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeOrbdrone::Setup()
{
    const auto record = item->GetNodeOrbdroneData();
    // Each missing piece, be it record, equipment or followed node, ends Setup with nothing
    // queued.
    if (!record || !record->GetEquipment()) co_return;
    Entities::Node* followed = record->Follow();
    if (!followed) co_return;
    AddAction(std::make_shared<Actions::ActionNodeOrbdroneSetFollow>(item, followed, record->indexFollowPoint));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
