#pragma once

#include "data/BuffCritical.h"
#include "data/BuffI2LocBuff.h"

namespace Cindral::Dungeon::Data {

// The whole critical chance of the buff's first critical modifier, as applied without input
// constraints; the empty text when it holds none.
class BuffI2LocBuffCritical : public BuffI2LocBuff<BuffCritical> {
public:
    void SetData(const BuffCritical& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override;

    // Whole points of a modifier's value: beyond the int range it saturates, and a value that is
    // not a number at all (NaN, an infinity from broken content) reads 0.
    static int WholePoints(float value);
};

} // namespace Cindral::Dungeon::Data
