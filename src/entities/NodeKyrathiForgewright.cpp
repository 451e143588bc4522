#include "entities/NodeKyrathiForgewright.h"

#include "entities/NodeKyrathiForgewrightData.h"

namespace Cindral::Dungeon::Entities {

NodeKyrathiForgewright::NodeKyrathiForgewright()
{
    data = std::make_shared<NodeKyrathiForgewrightData>();
}

bool NodeKyrathiForgewright::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeKyrathiForgewrightData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
