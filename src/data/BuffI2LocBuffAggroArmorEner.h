/*
 * Writes armorEnergic of the bound BuffAggro as a description value; a taunt's physical armour is
 * a separate field, so a text showing both needs two parameters.
 */
#pragma once

#include "data/BuffAggro.h"
#include "data/BuffI2LocBuff.h"

namespace Cindral::Dungeon::Data {

// The energetic armour a taunt gives.
class BuffI2LocBuffAggroArmorEner : public BuffI2LocBuff<BuffAggro> {
public:
    void SetData(const BuffAggro& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.armorEnergic));
    }
};

} // namespace Cindral::Dungeon::Data
