#include "entities/NodeVexilLordSethnar.h"

#include "entities/NodeVexilLordSethnarData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordSethnar::NodeVexilLordSethnar()
{
    data = std::make_shared<NodeVexilLordSethnarData>();
}

bool NodeVexilLordSethnar::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordSethnarData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
