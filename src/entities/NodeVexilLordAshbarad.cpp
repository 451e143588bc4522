#include "entities/NodeVexilLordAshbarad.h"

#include "entities/VexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordAshbarad::NodeVexilLordAshbarad()
{
    data = std::make_shared<NodeVexilLordAshbaradData>();
}

void NodeVexilLordAshbarad::Setup(VexilLordAshbarad* entity)
{
    SetupFrom(entity, "NodeVexilLordAshbarad");
}

bool NodeVexilLordAshbarad::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordAshbaradData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
