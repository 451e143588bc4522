#include "entities/NodeVexilTurretCross.h"

#include "actions/ActionNodeVexilTurretCrossDisintegrate.h"
#include "actions/ActionNodeVexilTurretCrossKilled.h"
#include "entities/VexilTurretCross.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/NodeMapObject.inl"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilTurretCross, NodeVexilTurretCrossData, VexilTurretCross>;

NodeVexilTurretCross::NodeVexilTurretCross() = default;

NodeVexilTurretCross::~NodeVexilTurretCross() = default;

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilTurretCross::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilTurretCrossKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilTurretCross::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilTurretCrossDisintegrate>(this);
}

void NodeVexilTurretCross::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    weaponTop = fields.GetString("weaponTop", weaponTop);
    weaponRight = fields.GetString("weaponRight", weaponRight);
    weaponBottom = fields.GetString("weaponBottom", weaponBottom);
    weaponLeft = fields.GetString("weaponLeft", weaponLeft);
}

} // namespace Cindral::Dungeon::Entities
