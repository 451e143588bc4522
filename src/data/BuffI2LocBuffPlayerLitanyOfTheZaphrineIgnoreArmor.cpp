/*
 * Shows the live count of attacks left by preferring the copy held by the player's side over the
 * described buff, whose own count may be out of date.
 */
#include "data/BuffI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"

#include "data/BuffContainer.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Data {

// The side's oldest copy of `buff`, or null without a side, a side record or a copy.
static const BuffPlayerLitanyOfTheZaphrineIgnoreArmor* SideCopy(const BuffPlayerLitanyOfTheZaphrineIgnoreArmor& buff)
{
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    if (!side || !side->GetNodePlayerData()) return nullptr;
    for (const auto& held : side->GetBuffs().GetList()) {
        // The first match ends the search; if it is not of the litany class the cast gives null,
        // and the caller uses the described buff.
        if (held && held->Equals(buff)) return dynamic_cast<const BuffPlayerLitanyOfTheZaphrineIgnoreArmor*>(held.get());
    }
    return nullptr;
}

void BuffI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor::SetData(const BuffPlayerLitanyOfTheZaphrineIgnoreArmor& buff,
                                                                 Brasswick::Localization::I2LocParamValue& param,
                                                                 std::optional<std::string>& valueUsedForPlural) const
{
    const auto* copy = SideCopy(buff);
    // With 3 on the described buff and 1 on the side's copy, the text reads "1".
    Write(param, valueUsedForPlural, NumberText((copy ? *copy : buff).nbAttack));
}

} // namespace Cindral::Dungeon::Data
