#include "entities/NodeSarcophagusData.h"

#include "entities/Sarcophagus.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeSarcophagusData::Setup(Sarcophagus* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    CopySettings(*value);
    overrideSpawn = value->overrideSpawn;
}

void NodeSarcophagusData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeSarcophagusData*>(old);
    auto* to = dynamic_cast<NodeSarcophagusData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
    to->overrideSpawn = from->overrideSpawn;
}

void NodeSarcophagusData::Serialize(Brasswick::Engine::Archive& archive)
{
    SerializeSpawner(archive);
}

} // namespace Cindral::Dungeon::Entities
