/*
 * Feeds damageAdded of the bound BuffEnergyDamage to the description; the placeholder it fills is
 * chosen by the inherited paramName, not by this class.
 */
#pragma once

#include "data/BuffEnergyDamage.h"
#include "data/BuffI2LocBuff.h"

namespace Cindral::Dungeon::Data {

// The energetic damage an energy buff adds.
class BuffI2LocBuffEnergyDamage : public BuffI2LocBuff<BuffEnergyDamage> {
public:
    void SetData(const BuffEnergyDamage& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damageAdded));
    }
};

} // namespace Cindral::Dungeon::Data
