#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

void NodeControllableData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* oldData = dynamic_cast<NodeControllableData*>(old);
    auto* newData = dynamic_cast<NodeControllableData*>(loaded);
    if (oldData && newData) newData->entity = oldData->entity;
}

void NodeControllableData::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Dungeon::Entities
