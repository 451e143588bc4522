/*
 * Writes armorPhysical of the bound side-wide buff; the number is the increase to the maximum
 * alone, since SetData sees only the buff and no unit.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"

namespace Cindral::Dungeon::Data {

// The physical armour maximum a side-wide buff adds.
class BuffI2LocBuffPlayerUpdateArmorPhys : public BuffI2LocBuff<BuffPlayerUpdateArmorPhysicalMax> {
public:
    void SetData(const BuffPlayerUpdateArmorPhysicalMax& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.armorPhysical));
    }
};

} // namespace Cindral::Dungeon::Data
