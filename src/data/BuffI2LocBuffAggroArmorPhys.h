/*
 * Writes armorPhysical of the bound BuffAggro as a description value and plural text; when another
 * kind of buff is bound, SetData is not called and neither changes.
 */
#pragma once

#include "data/BuffAggro.h"
#include "data/BuffI2LocBuff.h"

namespace Cindral::Dungeon::Data {

// The physical armour a taunt gives.
class BuffI2LocBuffAggroArmorPhys : public BuffI2LocBuff<BuffAggro> {
public:
    void SetData(const BuffAggro& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.armorPhysical));
    }
};

} // namespace Cindral::Dungeon::Data
