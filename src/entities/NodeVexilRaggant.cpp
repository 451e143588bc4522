#include "entities/NodeVexilRaggant.h"

#include "entities/NodeVexilRaggantData.h"
#include "entities/VexilRaggant.h"

namespace Cindral::Dungeon::Entities {

NodeVexilRaggant::NodeVexilRaggant()
{
    data = std::make_shared<NodeVexilRaggantData>();
}

void NodeVexilRaggant::Setup(VexilRaggant* entity)
{
    SetupFrom(entity, "NodeVexilRaggant");
}

bool NodeVexilRaggant::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilRaggantData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
