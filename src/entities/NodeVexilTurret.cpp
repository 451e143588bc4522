#include "entities/NodeVexilTurret.h"

#include "entities/VexilTurret.h"
#include "entities/NodeVexilTurretData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilTurret, NodeVexilTurretData, VexilTurret>;

NodeVexilTurret::NodeVexilTurret() = default;

NodeVexilTurret::~NodeVexilTurret() = default;

} // namespace Cindral::Dungeon::Entities
