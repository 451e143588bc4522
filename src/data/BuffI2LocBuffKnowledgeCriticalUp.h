/*
 * Writes the rate criticalPerMissingHp from the bound BuffKnowledge; it is not multiplied by any
 * missing health, so the text shows the gain per point, not the total.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffKnowledge.h"

namespace Cindral::Dungeon::Data {

// The critical chance per missing health point.
class BuffI2LocBuffKnowledgeCriticalUp : public BuffI2LocBuff<BuffKnowledge> {
public:
    void SetData(const BuffKnowledge& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.criticalPerMissingHp));
    }
};

} // namespace Cindral::Dungeon::Data
