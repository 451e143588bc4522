/*
 * Writes criticalUpAfterAttack, the step for one attack, from the bound buff; a step of 5 reads
 * "5" however many attacks were made, since no count enters here.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"

namespace Cindral::Dungeon::Data {

// The critical chance each attack adds.
class BuffI2LocBuffMorvaneThrandelCriticalUp : public BuffI2LocBuff<BuffMorvaneThrandelCriticalUpAfterAttack> {
public:
    void SetData(const BuffMorvaneThrandelCriticalUpAfterAttack& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.criticalUpAfterAttack));
    }
};

} // namespace Cindral::Dungeon::Data
