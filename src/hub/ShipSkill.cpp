#include "hub/ShipSkill.h"

#include "config/IntExtensions.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTech.h"


namespace Cindral::Hub {

bool ShipSkill::IsUnlocked() const
{
    const Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    return tech && tech->HasUnlockedShipSkill(this);
}

void ShipSkill::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("icon", icon);
}

int ShipSkill::AddPoints(int total, int points)
{
    return Boot::IntExtensions::SaturatedAdd(total, points);
}

} // namespace Cindral::Hub
