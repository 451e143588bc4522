#include "entities/NodeVexilRaggant.h"

#include "entities/NodeVexilRaggantData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilRaggant::NodeVexilRaggant()
{
    data = std::make_shared<NodeVexilRaggantData>();
}

bool NodeVexilRaggant::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilRaggantData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
