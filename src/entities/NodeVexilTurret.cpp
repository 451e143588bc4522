#include "entities/NodeVexilTurret.h"

#include "actions/ActionNodeVexilTurretDisintegrate.h"
#include "actions/ActionNodeVexilTurretKilled.h"
#include "entities/VexilTurret.h"
#include "entities/NodeVexilTurretData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilTurret, NodeVexilTurretData, VexilTurret>;

NodeVexilTurret::NodeVexilTurret() = default;

NodeVexilTurret::~NodeVexilTurret() = default;

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilTurret::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilTurretKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilTurret::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilTurretDisintegrate>(this);
}

} // namespace Cindral::Dungeon::Entities
