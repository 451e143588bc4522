/*
 * Ties the spear unit's node to its own record type: the constructor creates that record, Setup
 * forwards the content entity to the shared setup, and AcceptsData recognises records of the same
 * type.
 */
#include "entities/NodeVexilSepulchanSpear.h"

#include "entities/VexilSepulchanSpear.h"
#include "entities/NodeVexilSepulchanSpearData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSepulchanSpear::NodeVexilSepulchanSpear()
{
    data = std::make_shared<NodeVexilSepulchanSpearData>();
}

void NodeVexilSepulchanSpear::Setup(VexilSepulchanSpear* entity)
{
    SetupFrom(entity, "NodeVexilSepulchanSpear");
}

bool NodeVexilSepulchanSpear::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSepulchanSpearData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
