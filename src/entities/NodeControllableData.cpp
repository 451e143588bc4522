#include "entities/NodeControllableData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeControllableData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* oldData = dynamic_cast<NodeControllableData*>(old);
    auto* newData = dynamic_cast<NodeControllableData*>(loaded);
    if (oldData && newData) newData->entity = oldData->entity;
}

void NodeControllableData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isActive", isActive);
}

} // namespace Cindral::Dungeon::Entities
