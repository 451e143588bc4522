/*
 * Puts the bound buff's damagePerTurn into a description placeholder and the plural text; the base
 * template calls SetData only for a BuffAcid, so no type check is needed.
 */
#pragma once

#include "data/BuffAcid.h"
#include "data/BuffI2LocBuff.h"

namespace Cindral::Dungeon::Data {

// The damage per turn of an acid.
class BuffI2LocBuffAcidDamage : public BuffI2LocBuff<BuffAcid> {
public:
    void SetData(const BuffAcid& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damagePerTurn));
    }
};

} // namespace Cindral::Dungeon::Data
