/*
 * Writes the bound BuffDefensiveMatrix's dodgePercent as plain number text without a percent sign;
 * paramName already defaults to DEFENSIVE_MATRIX_DODGE, so a new object needs no renaming.
 */
#pragma once

#include "data/BuffDefensiveMatrix.h"
#include "data/BuffI2LocBuff.h"

namespace Cindral::Dungeon::Data {

// The dodge chance of a defensive matrix.
class BuffI2LocBuffDefensiveMatrix : public BuffI2LocBuff<BuffDefensiveMatrix> {
public:
    void SetData(const BuffDefensiveMatrix& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.dodgePercent));
    }
};

} // namespace Cindral::Dungeon::Data
