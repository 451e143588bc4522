/*
 * Writes armorEnergical of the bound side-wide buff; this is the amount added to the maximum, not
 * a unit's resulting maximum, because no unit is consulted.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"

namespace Cindral::Dungeon::Data {

// The energetic armour maximum a side-wide buff adds.
class BuffI2LocBuffPlayerUpdateArmorEner : public BuffI2LocBuff<BuffPlayerUpdateArmorEnergeticMax> {
public:
    void SetData(const BuffPlayerUpdateArmorEnergeticMax& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.armorEnergical));
    }
};

} // namespace Cindral::Dungeon::Data
