/*
 * Writes damageAdded of the bound canticle buff as the description value; the field is read from
 * the described object itself, without a lookup among the buffs of the player's side.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"

namespace Cindral::Dungeon::Data {

// The physical damage the canticle adds.
class BuffI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical : public BuffI2LocBuff<BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical> {
public:
    void SetData(const BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damageAdded));
    }
};

} // namespace Cindral::Dungeon::Data
