#include "entities/NodeVexilSpindrelRevenant.h"

#include "entities/VexilSpindrelRevenant.h"
#include "entities/NodeVexilSpindrelRevenantData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSpindrelRevenant::NodeVexilSpindrelRevenant()
{
    data = std::make_shared<NodeVexilSpindrelRevenantData>();
}

void NodeVexilSpindrelRevenant::Setup(VexilSpindrelRevenant* entity)
{
    SetupFrom(entity, "NodeVexilSpindrelRevenant");
}

bool NodeVexilSpindrelRevenant::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSpindrelRevenantData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
