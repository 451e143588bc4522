#include "entities/NodeVexilLordVelkhor.h"

#include "entities/NodeVexilLordVelkhorData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordVelkhor::NodeVexilLordVelkhor()
{
    data = std::make_shared<NodeVexilLordVelkhorData>();
}

bool NodeVexilLordVelkhor::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordVelkhorData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
