#include "entities/NodeVexilArchiveData.h"

#include "entities/VexilArchive.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilArchiveData::Setup(VexilArchive* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    awakeLevel = value->awakeLevel;
}

void NodeVexilArchiveData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilArchiveData*>(old);
    auto* to = dynamic_cast<NodeVexilArchiveData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
}

void NodeVexilArchiveData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
