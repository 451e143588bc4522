/*
 * Saves and loads the hub currency as one 32-bit number under a single key, with 0 as its default.
 */
#include "saves/SaveDataStarholdResources.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

std::shared_ptr<SaveDataStarholdResources> SaveDataStarholdResources::GetDefault()
{
    return MakeDefault<SaveDataStarholdResources>();
}

void SaveDataStarholdResources::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("data", data);
}

} // namespace Cindral::Saves
