#include "entities/NodeVexilLordAshbarad.h"

#include "entities/NodeVexilLordAshbaradData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordAshbarad::NodeVexilLordAshbarad()
{
    data = std::make_shared<NodeVexilLordAshbaradData>();
}

bool NodeVexilLordAshbarad::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordAshbaradData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
