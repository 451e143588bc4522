#include "entities/NodeKyrathiForgewright.h"

#include "entities/KyrathiForgewright.h"
#include "entities/NodeKyrathiForgewrightData.h"

namespace Cindral::Dungeon::Entities {

NodeKyrathiForgewright::NodeKyrathiForgewright()
{
    data = std::make_shared<NodeKyrathiForgewrightData>();
}

void NodeKyrathiForgewright::Setup(KyrathiForgewright* entity)
{
    SetupFrom(entity, "NodeKyrathiForgewright");
}

bool NodeKyrathiForgewright::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeKyrathiForgewrightData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
