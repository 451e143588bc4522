#include "entities/NodeVexilSpindrelScythid.h"

#include "entities/VexilSpindrelScythid.h"
#include "entities/NodeVexilSpindrelScythidData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSpindrelScythid::NodeVexilSpindrelScythid()
{
    data = std::make_shared<NodeVexilSpindrelScythidData>();
}

void NodeVexilSpindrelScythid::Setup(VexilSpindrelScythid* entity)
{
    SetupFrom(entity, "NodeVexilSpindrelScythid");
}

bool NodeVexilSpindrelScythid::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSpindrelScythidData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
