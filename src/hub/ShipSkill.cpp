#include "hub/ShipSkill.h"

#include "config/IntExtensions.h"
#include "saves/SaveDataStarholdTech.h"


namespace Cindral::Hub {

bool ShipSkill::IsUnlocked() const
{
    const Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    return tech && tech->HasUnlockedShipSkill(this);
}

int ShipSkill::AddPoints(int total, int points)
{
    return Boot::IntExtensions::SaturatedAdd(total, points);
}

} // namespace Cindral::Hub
