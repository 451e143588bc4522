/*
 * Fills the trap's record from its entity and saves it with the shared spawner settings.
 */
#include "entities/NodeMitesTrapData.h"

#include "entities/MitesTrap.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeMitesTrapData::Setup(MitesTrap* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    CopySettings(*value);
}

void NodeMitesTrapData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    NodeData::Inject(old, loaded);
    auto* from = dynamic_cast<NodeMitesTrapData*>(old);
    auto* to = dynamic_cast<NodeMitesTrapData*>(loaded);
    // Serialize does not write this link, so a loaded record has to take it from the one it
    // replaces.
    if (from && to) to->entity = from->entity;
}

void NodeMitesTrapData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeData::Serialize(archive);
    SerializeSpawner(archive);
}

} // namespace Cindral::Dungeon::Entities
