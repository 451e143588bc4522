/*
 * Writes armorBreak of the bound buff, the amount for one hit; a field of the same name in the
 * physical canticle belongs to another class and is not matched here.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerHushmereBreakEnergyArmor.h"

namespace Cindral::Dungeon::Data {

// The energetic armour the canticle breaks per hit.
class BuffI2LocBuffPlayerHushmereBreakEnergyArmor : public BuffI2LocBuff<BuffPlayerHushmereBreakEnergyArmor> {
public:
    void SetData(const BuffPlayerHushmereBreakEnergyArmor& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.armorBreak));
    }
};

} // namespace Cindral::Dungeon::Data
