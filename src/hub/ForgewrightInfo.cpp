#include "hub/ForgewrightInfo.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

void ForgewrightInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("avatarEnabled", avatarEnabled);
    archive.Field("avatarDisabled", avatarDisabled);
    archive.Field("matAvatar", matAvatar);
    archive.Field("sfxSelection", sfxSelection);
    archive.Field("sfxSelectionHub", sfxSelectionHub);
    archive.Field("sfxVessantCritical", sfxVessantCritical);
    archive.Field("sfxWalkStart", sfxWalkStart);
}

} // namespace Cindral::Hub
