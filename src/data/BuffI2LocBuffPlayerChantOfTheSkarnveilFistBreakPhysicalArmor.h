/*
 * Writes armorBreak of the bound canticle buff, the amount for a single hit; nothing here sums
 * hits or compares the number with a target's armour, so the text is the same whatever is struck.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"

namespace Cindral::Dungeon::Data {

// The physical armour the canticle breaks per hit.
class BuffI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor : public BuffI2LocBuff<BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor> {
public:
    void SetData(const BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.armorBreak));
    }
};

} // namespace Cindral::Dungeon::Data
