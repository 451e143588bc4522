#include "entities/NodeRaggantSpawn.h"

#include "entities/RaggantSpawn.h"
#include "entities/NodeRaggantSpawnData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeRaggantSpawn, NodeRaggantSpawnData, RaggantSpawn>;

NodeRaggantSpawn::NodeRaggantSpawn() = default;

NodeRaggantSpawn::~NodeRaggantSpawn() = default;

} // namespace Cindral::Dungeon::Entities
