/*
 * Feeds damageAdded of the bound BuffPhysicalDamage to the description; the same text also becomes
 * the one that picks the plural form, as Write sets both.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPhysicalDamage.h"

namespace Cindral::Dungeon::Data {

// The physical damage a physical buff adds.
class BuffI2LocBuffPhysicalDamage : public BuffI2LocBuff<BuffPhysicalDamage> {
public:
    void SetData(const BuffPhysicalDamage& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damageAdded));
    }
};

} // namespace Cindral::Dungeon::Data
