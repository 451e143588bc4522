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
    // The kind's own field; the tactical point came with the collectable record's set-up.
    auto record = std::dynamic_pointer_cast<NodeVexilLordQuthranData>(data);
    if (entity && record) record->isActivated = entity->isActivated;
}

bool NodeVexilLordQuthran::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordQuthranData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
