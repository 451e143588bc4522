#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerUpdateDamage.h"

namespace Cindral::Dungeon::Data {

// The damage a side-wide buff adds to the side's units.
class BuffI2LocBuffPlayerUpdateDamage : public BuffI2LocBuff<BuffPlayerUpdateDamage> {
public:
    void SetData(const BuffPlayerUpdateDamage& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damage));
    }
};

} // namespace Cindral::Dungeon::Data
