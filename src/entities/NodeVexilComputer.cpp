/*
 * Instantiates the three template layers of the console's node from their .inl bodies and adds its
 * aim points on initialization.
 */
#include "entities/NodeVexilComputer.h"

#include "entities/NodeVexilComputerData.h"
#include "entities/NodeVexilSkillOwner.inl"
#include "entities/VexilComputer.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilComputer, NodeVexilComputerData, VexilComputer>;
template class NodeSkilledMapObject<NodeVexilComputer, NodeVexilComputerData, VexilComputer>;
template class NodeVexilSkillOwner<NodeVexilComputer, NodeVexilComputerData, VexilComputer>;

NodeVexilComputer::NodeVexilComputer() = default;

NodeVexilComputer::~NodeVexilComputer() = default;

void NodeVexilComputer::OnInitialize()
{
    // The node's own object is the parent, so the points move with it.
    NodeUtils::AddHitPoints(this, GetGameObject());
}

} // namespace Cindral::Dungeon::Entities
