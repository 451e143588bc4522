/*
 * Fills the sarcophagus record from its authored entity, saves the spawner fields with the spawn
 * override, and relinks the entity after a load.
 */
#include "entities/NodeSarcophagusData.h"

#include "entities/Sarcophagus.h"
#include "platform/serialization/Archive.h"
#include "saves/SavedEntity.h"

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
    // Only the entity link is carried over. The spawn override stays as loaded, because it is part
    // of the archive.
    to->entity = from->entity;
}

void NodeSarcophagusData::Serialize(Brasswick::Engine::Archive& archive)
{
    SerializeSpawner(archive);
    Saves::SavedEntity::EnemyField(archive, "overrideSpawn", overrideSpawn);
}

} // namespace Cindral::Dungeon::Entities
