#include "entities/NodeVexilPropsData.h"

#include "entities/VexilProps.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilPropsData::Setup(VexilProps* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    nodeInteractivesToTrigger = value->nodeInteractivesToTrigger;
}

void NodeVexilPropsData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilPropsData*>(old);
    auto* to = dynamic_cast<NodeVexilPropsData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
    to->nodeInteractivesToTrigger = from->nodeInteractivesToTrigger;
}

void NodeVexilPropsData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isScanned", isScanned);
    archive.Field("isDisable", isDisable);
}

} // namespace Cindral::Dungeon::Entities
