#include "entities/NodeVexilLordTirzhel.h"

#include "entities/NodeVexilLordTirzhelData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordTirzhel::NodeVexilLordTirzhel()
{
    data = std::make_shared<NodeVexilLordTirzhelData>();
}

bool NodeVexilLordTirzhel::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordTirzhelData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
