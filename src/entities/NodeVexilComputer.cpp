#include "entities/NodeVexilComputer.h"

#include "entities/VexilComputer.h"
#include "entities/NodeVexilComputerData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilComputer, NodeVexilComputerData, VexilComputer>;

NodeVexilComputer::NodeVexilComputer() = default;

NodeVexilComputer::~NodeVexilComputer() = default;

} // namespace Cindral::Dungeon::Entities
