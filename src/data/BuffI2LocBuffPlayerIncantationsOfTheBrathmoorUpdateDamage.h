/*
 * Writes damageAdded of the bound canticle buff as the description value; the template argument
 * decides which buffs are accepted, so binding any unrelated kind leaves the parameter named but
 * without a value.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"

namespace Cindral::Dungeon::Data {

// The damage the canticle adds.
class BuffI2LocBuffPlayerIncantationsOfTheBrathmoorUpdateDamage : public BuffI2LocBuff<BuffPlayerIncantationOfTheBrathmoorUpdateDamage> {
public:
    void SetData(const BuffPlayerIncantationOfTheBrathmoorUpdateDamage& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damageAdded));
    }
};

} // namespace Cindral::Dungeon::Data
