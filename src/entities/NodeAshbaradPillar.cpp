#include "entities/NodeAshbaradPillar.h"

#include "entities/AshbaradPillar.h"
#include "entities/NodeAshbaradPillarData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeAshbaradPillar, NodeAshbaradPillarData, AshbaradPillar>;

NodeAshbaradPillar::NodeAshbaradPillar() = default;

NodeAshbaradPillar::~NodeAshbaradPillar() = default;

} // namespace Cindral::Dungeon::Entities
