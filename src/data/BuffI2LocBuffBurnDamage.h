/*
 * Shows the bound BuffBurn's damagePerTurn in its description, read anew on each call, so a change
 * to the field appears the next time the parameters are fetched.
 */
#pragma once

#include "data/BuffBurn.h"
#include "data/BuffI2LocBuff.h"

namespace Cindral::Dungeon::Data {

// The damage per turn of a burn.
class BuffI2LocBuffBurnDamage : public BuffI2LocBuff<BuffBurn> {
public:
    void SetData(const BuffBurn& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damagePerTurn));
    }
};

} // namespace Cindral::Dungeon::Data
