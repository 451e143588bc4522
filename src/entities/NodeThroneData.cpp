/*
 * Ties a throne's record to its live entity and writes it in a fixed order: the place, the
 * spawner's part, then the lord's id.
 */
#include "entities/NodeThroneData.h"

#include "entities/Throne.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeThroneData::Setup(Throne* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    // Copied after the entity's own setup, so the record takes the settings as that setup leaves
    // them.
    CopySettings(static_cast<const AutoExecuteSettings&>(*value));
}

void NodeThroneData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    NodeData::Inject(old, loaded);
    auto* from = dynamic_cast<NodeThroneData*>(old);
    auto* to = dynamic_cast<NodeThroneData*>(loaded);
    if (from && to) to->entity = from->entity;
}

void NodeThroneData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeData::Serialize(archive);
    SerializeSpawner(archive, false);
    archive.Field("lordGuid", lordGuid);
}

} // namespace Cindral::Dungeon::Entities
