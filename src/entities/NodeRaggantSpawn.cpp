#include "entities/NodeRaggantSpawn.h"

#include "entities/RaggantSpawn.h"
#include "entities/NodeRaggantSpawnData.h"
#include "entities/NodeMapObject.inl"
#include "tasks/buffs/TaskLoadDataNodeRaggantSpawn.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeRaggantSpawn, NodeRaggantSpawnData, RaggantSpawn>;

NodeRaggantSpawn::NodeRaggantSpawn() = default;

NodeRaggantSpawn::~NodeRaggantSpawn() = default;

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeRaggantSpawn::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeRaggantSpawn>(this);
}

} // namespace Cindral::Dungeon::Entities
