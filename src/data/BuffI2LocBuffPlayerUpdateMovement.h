#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerUpdateMovement.h"

namespace Cindral::Dungeon::Data {

// The movement a side-wide buff adds to the side's units.
class BuffI2LocBuffPlayerUpdateMovement : public BuffI2LocBuff<BuffPlayerUpdateMovement> {
public:
    void SetData(const BuffPlayerUpdateMovement& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.movement));
    }
};

} // namespace Cindral::Dungeon::Data
