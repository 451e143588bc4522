/*
 * Ties the unit to a record of its own type, created in the constructor and required by
 * AcceptsData, and leaves the rest to the collectable base.
 */
#include "entities/NodeVexilSepulchanShield.h"

#include "entities/VexilSepulchanShield.h"
#include "entities/NodeVexilSepulchanShieldData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSepulchanShield::NodeVexilSepulchanShield()
{
    data = std::make_shared<NodeVexilSepulchanShieldData>();
}

void NodeVexilSepulchanShield::Setup(VexilSepulchanShield* entity)
{
    SetupFrom(entity, "NodeVexilSepulchanShield");
}

bool NodeVexilSepulchanShield::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSepulchanShieldData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
