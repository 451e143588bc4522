#include "entities/NodeVexilLordQuthran.h"

#include "entities/VexilLordQuthran.h"
#include "entities/NodeVexilLordQuthranData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordQuthran::NodeVexilLordQuthran()
{
    data = std::make_shared<NodeVexilLordQuthranData>();
}

void NodeVexilLordQuthran::Setup(VexilLordQuthran* entity)
{
    SetupFrom(entity, "NodeVexilLordQuthran");
}

bool NodeVexilLordQuthran::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordQuthranData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
