/*
 * Reads and writes a commander identity in one pass, the base asset's data first and then each
 * field under its own name.
 */
#include "hub/ForgewrightInfo.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Hub {

void ForgewrightInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("avatarEnabled", avatarEnabled);
    archive.Field("avatarDisabled", avatarDisabled);
    archive.Field("matAvatar", matAvatar);
    archive.Field("defaultClothMaterial", defaultClothMaterial);
    // The slot goes through a checked read, so a newly added slot loads only once IsValidSlot
    // accepts it.
    Saves::SaveChecks::Enum(archive, "customBackpack", customBackpack, &IsValidSlot);
    archive.Field("sfxSelection", sfxSelection);
    archive.Field("sfxSelectionHub", sfxSelectionHub);
    archive.Field("sfxVessantCritical", sfxVessantCritical);
    archive.Field("sfxWalkStart", sfxWalkStart);
}

} // namespace Cindral::Hub
