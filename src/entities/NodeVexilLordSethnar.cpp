#include "entities/NodeVexilLordSethnar.h"

#include "entities/VexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordSethnar::NodeVexilLordSethnar()
{
    data = std::make_shared<NodeVexilLordSethnarData>();
}

void NodeVexilLordSethnar::Setup(VexilLordSethnar* entity)
{
    SetupFrom(entity, "NodeVexilLordSethnar");
}

bool NodeVexilLordSethnar::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordSethnarData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
