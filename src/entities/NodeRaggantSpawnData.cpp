/*
 * Fills the spawner's record from its authored entity, saves the shared spawner fields, and
 * relinks the entity after a load, since Serialize does not write that link.
 */
#include "entities/NodeRaggantSpawnData.h"

#include "entities/RaggantSpawn.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeRaggantSpawnData::Setup(RaggantSpawn* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    CopySettings(*value);
}

void NodeRaggantSpawnData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeRaggantSpawnData*>(old);
    auto* to = dynamic_cast<NodeRaggantSpawnData*>(loaded);
    // Null or a record of another class fails the cast, and both records then stay untouched.
    if (!from || !to) return;
    to->entity = from->entity;
}

void NodeRaggantSpawnData::Serialize(Brasswick::Engine::Archive& archive)
{
    SerializeSpawner(archive);
}

} // namespace Cindral::Dungeon::Entities
