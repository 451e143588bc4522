#pragma once

#include "data/BuffAggro.h"
#include "data/BuffI2LocBuff.h"
#include "grid/AreaRangeCircle.h"

namespace Cindral::Dungeon::Data {

// How far a taunt draws foes: the top of its area's range.
class BuffI2LocBuffAggroRange : public BuffI2LocBuff<BuffAggro> {
public:
    void SetData(const BuffAggro& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.GetArea()->GetRange().max));
    }
};

} // namespace Cindral::Dungeon::Data
