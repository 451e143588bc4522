#include "hub/Blueprint.h"

#include "saves/SaveDataStarholdTech.h"

namespace Cindral::Hub {

bool Blueprint::IsUnlocked() const
{
    const Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    return tech && tech->IsBlueprintUnlocked(this);
}

} // namespace Cindral::Hub
