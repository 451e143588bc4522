#include "entities/NodeAshbaradPillarData.h"

#include "entities/AshbaradPillar.h"
#include "entities/INodeInteractive.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeAshbaradPillarData::Setup(AshbaradPillar* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    nodeInterractives = value->nodeInterractives;
}

void NodeAshbaradPillarData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeAshbaradPillarData*>(old);
    auto* to = dynamic_cast<NodeAshbaradPillarData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
    to->nodeInterractives = from->nodeInterractives;
}

void NodeAshbaradPillarData::Serialize(Brasswick::Engine::Archive& archive)
{
}

} // namespace Cindral::Dungeon::Entities
