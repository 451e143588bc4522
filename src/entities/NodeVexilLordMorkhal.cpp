#include "entities/NodeVexilLordMorkhal.h"

#include "entities/VexilLordMorkhal.h"
#include "entities/NodeVexilLordMorkhalData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordMorkhal::NodeVexilLordMorkhal()
{
    data = std::make_shared<NodeVexilLordMorkhalData>();
}

void NodeVexilLordMorkhal::Setup(VexilLordMorkhal* entity)
{
    SetupFrom(entity, "NodeVexilLordMorkhal");
}

bool NodeVexilLordMorkhal::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordMorkhalData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
