/*
 * Builds the shared spawner templates for the Raggant spawn point and supplies the parts that
 * differ by kind: the tasks, the execution check and the loader.
 */
#include "entities/NodeRaggantSpawn.h"

#include "entities/NodeRaggantSpawnData.h"
#include "entities/NodeSpawner.inl"
#include "entities/RaggantSpawn.h"
#include "tasks/buffs/TaskLoadDataNodeRaggantSpawn.h"
#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnExecute.h"
#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnInitialize.h"

namespace Cindral::Dungeon::Entities {

// The member definitions come in through NodeSpawner.inl, and instantiating them here needs the
// full record and entity types included above.
template class NodeMapObject<NodeRaggantSpawn, NodeRaggantSpawnData, RaggantSpawn>;
template class NodeSpawner<NodeRaggantSpawn, NodeRaggantSpawnData, RaggantSpawn>;

NodeRaggantSpawn::NodeRaggantSpawn() = default;

NodeRaggantSpawn::~NodeRaggantSpawn() = default;

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeRaggantSpawn::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveRaggantSpawnInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeRaggantSpawn::GetTaskExecute()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute>();
}

NodeRaggantSpawn::Check NodeRaggantSpawn::CanExecute() const
{
    // Built on the first call and copied out after that. It wraps a static function that takes the
    // node as its argument, so one check serves all spawn points.
    static const Check shared = &Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute::CanExecute;
    return shared;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeRaggantSpawn::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeRaggantSpawn>(this);
}

} // namespace Cindral::Dungeon::Entities
