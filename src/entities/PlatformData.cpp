#include "entities/PlatformData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void PlatformData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* /*loaded*/)
{
    if (const auto* previous = dynamic_cast<const PlatformData*>(old)) gridNodes = previous->gridNodes;
}

void PlatformData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("Position", Position);
}

} // namespace Cindral::Dungeon::Entities
