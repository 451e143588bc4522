#include "entities/NodeAshbaradPillar.h"

#include "actions/ActionNodeAshbaradPillarDisintegrate.h"
#include "actions/ActionNodeAshbaradPillarKilled.h"
#include "entities/AshbaradPillar.h"
#include "entities/NodeAshbaradPillarData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeAshbaradPillar, NodeAshbaradPillarData, AshbaradPillar>;

NodeAshbaradPillar::NodeAshbaradPillar() = default;

NodeAshbaradPillar::~NodeAshbaradPillar() = default;

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeAshbaradPillar::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeAshbaradPillarKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeAshbaradPillar::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeAshbaradPillarDisintegrate>(this);
}

} // namespace Cindral::Dungeon::Entities
