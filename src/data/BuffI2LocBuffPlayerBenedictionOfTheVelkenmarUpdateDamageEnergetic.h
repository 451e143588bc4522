/*
 * Writes damageAdded of the bound canticle buff as the description value; it reads that buff
 * directly and does not look for a copy held by the player's side, so the number is the described
 * object's own.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"

namespace Cindral::Dungeon::Data {

// The energetic damage the canticle adds.
class BuffI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic : public BuffI2LocBuff<BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic> {
public:
    void SetData(const BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damageAdded));
    }
};

} // namespace Cindral::Dungeon::Data
