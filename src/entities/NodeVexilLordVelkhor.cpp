#include "entities/NodeVexilLordVelkhor.h"

#include "entities/VexilLordVelkhor.h"
#include "entities/NodeVexilLordVelkhorData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordVelkhor::NodeVexilLordVelkhor()
{
    data = std::make_shared<NodeVexilLordVelkhorData>();
}

void NodeVexilLordVelkhor::Setup(VexilLordVelkhor* entity)
{
    SetupFrom(entity, "NodeVexilLordVelkhor");
}

bool NodeVexilLordVelkhor::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordVelkhorData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
