#include "entities/NodeVexilLordMorkhal.h"

#include "entities/NodeVexilLordMorkhalData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordMorkhal::NodeVexilLordMorkhal()
{
    data = std::make_shared<NodeVexilLordMorkhalData>();
}

bool NodeVexilLordMorkhal::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordMorkhalData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
