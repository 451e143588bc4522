/*
 * Sets up the pylon's record from its entity, carries the run-time link over to a loaded record
 * and writes the two values that are saved.
 */
#include "entities/NodeTacticalPointVexilArchiveData.h"

#include "entities/VexilTacticalPointCollectableArchive.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeTacticalPointVexilArchiveData::Setup(VexilTacticalPointCollectableArchive* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    isActive = true;
    tacticalPoint = 0;
}

void NodeTacticalPointVexilArchiveData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeTacticalPointVexilArchiveData*>(old);
    auto* to = dynamic_cast<NodeTacticalPointVexilArchiveData*>(loaded);
    if (!from || !to) return;
    // Serialize does not write the entity link, so a loaded record takes it from the one it
    // replaces.
    to->entity = from->entity;
}

void NodeTacticalPointVexilArchiveData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isActive", isActive);
    archive.Field("tacticalPoint", tacticalPoint);
}

} // namespace Cindral::Dungeon::Entities
