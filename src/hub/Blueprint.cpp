#include "hub/Blueprint.h"

#include "data/Equipment.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTech.h"

namespace Cindral::Hub {

void Blueprint::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("contraint", contraint);
    // An unknown constraint could never be met, or be taken for none.
    if (archive.IsReading() && !IsValid(contraint)) archive.Fail("contraint is not a blueprint constraint");
    archive.Field("quality", quality);
    archive.Field("cost", cost);
    archive.Field("equipment", equipment);
    archive.Field("requireBlueprint", requireBlueprint);
    archive.Field("weaponType", weaponType);
    // An unknown family would slip past the campaign's weapon options.
    if (archive.IsReading() && (weaponType < WEAPON_TYPE::NONE || weaponType > WEAPON_TYPE::RANGE)) {
        archive.Fail("weaponType is not a weapon family");
    }
    archive.Field("isWeaponAoe", isWeaponAoe);
}

bool Blueprint::IsValid(CONSTRAINT constraint)
{
    return constraint == CONSTRAINT::NONE || constraint == CONSTRAINT::DLC_SCHISMAR;
}

bool Blueprint::IsUnlocked() const
{
    const Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    return tech && tech->IsBlueprintUnlocked(this);
}

} // namespace Cindral::Hub
