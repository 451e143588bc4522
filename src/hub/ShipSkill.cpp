#include "hub/ShipSkill.h"

#include "saves/SaveDataStarholdTech.h"

namespace Cindral::Hub {

bool ShipSkill::IsUnlocked() const
{
    const Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    return tech && tech->HasUnlockedShipSkill(this);
}

} // namespace Cindral::Hub
