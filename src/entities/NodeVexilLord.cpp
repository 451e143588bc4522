#include "entities/NodeVexilLord.h"

#include "entities/VexilLord.h"
#include "entities/NodeVexilLordData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLord::NodeVexilLord()
{
    data = std::make_shared<NodeVexilLordData>();
}

void NodeVexilLord::Setup(VexilLord* entity)
{
    SetupFrom(entity, "NodeVexilLord");
}

bool NodeVexilLord::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
