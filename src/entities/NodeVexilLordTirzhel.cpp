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
    // The kind's own field; the tactical point came with the collectable record's set-up.
    auto record = std::dynamic_pointer_cast<NodeVexilLordTirzhelData>(data);
    if (entity && record) record->isActivated = entity->isActivated;
}

bool NodeVexilLordTirzhel::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordTirzhelData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
