#include "ui/Character.h"

#include "platform/serialization/Archive.h"

namespace Cindral::UI {

void Character::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("characterName", characterName);
    archive.Field("portrait", portrait);
    archive.Field("matPortrait", matPortrait);
    archive.Field("matPortraitLumivell", matPortraitLumivell);
    archive.Field("sfxMissionOpened", sfxMissionOpened);
}

} // namespace Cindral::UI
