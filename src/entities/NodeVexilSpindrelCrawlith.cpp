#include "entities/NodeVexilSpindrelCrawlith.h"

#include "entities/VexilSpindrelCrawlith.h"
#include "entities/NodeVexilSpindrelCrawlithData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSpindrelCrawlith::NodeVexilSpindrelCrawlith()
{
    data = std::make_shared<NodeVexilSpindrelCrawlithData>();
}

void NodeVexilSpindrelCrawlith::Setup(VexilSpindrelCrawlith* entity)
{
    SetupFrom(entity, "NodeVexilSpindrelCrawlith");
}

bool NodeVexilSpindrelCrawlith::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSpindrelCrawlithData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
