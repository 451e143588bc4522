#include "entities/NodeVexilLordTirzhel.h"

#include "entities/VexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordTirzhel::NodeVexilLordTirzhel()
{
    data = std::make_shared<NodeVexilLordTirzhelData>();
}

void NodeVexilLordTirzhel::Setup(VexilLordTirzhel* entity)
{
    SetupFrom(entity, "NodeVexilLordTirzhel");
}

bool NodeVexilLordTirzhel::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordTirzhelData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
