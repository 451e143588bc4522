#include "entities/NodeVexilSentinelThalvern.h"

#include "entities/VexilSentinelThalvern.h"
#include "entities/NodeVexilSentinelThalvernData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSentinelThalvern::NodeVexilSentinelThalvern()
{
    data = std::make_shared<NodeVexilSentinelThalvernData>();
}

void NodeVexilSentinelThalvern::Setup(VexilSentinelThalvern* entity)
{
    SetupFrom(entity, "NodeVexilSentinelThalvern");
}

bool NodeVexilSentinelThalvern::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSentinelThalvernData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
