#include "entities/NodeVexilOrrivaxFireballStaticData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilOrrivaxFireballStaticData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("attributes", attributes);
    archive.Field("life", life);
    archive.Field("inMainLumivellRange", inMainLumivellRange);
    archive.Field("inWeakLumivellRange", inWeakLumivellRange);
    archive.Field("hasBeenInMainLumivell", hasBeenInMainLumivell);
    archive.Field("hasBeenInWeakLumivell", hasBeenInWeakLumivell);
}

} // namespace Cindral::Dungeon::Entities
