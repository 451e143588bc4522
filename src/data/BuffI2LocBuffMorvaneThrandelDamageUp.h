/*
 * Writes damageUpAfterAttack, the step for one attack, from the bound buff; the total gathered so
 * far is the separate damageBonus field, which another parameter class reads.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"

namespace Cindral::Dungeon::Data {

// The damage each attack adds.
class BuffI2LocBuffMorvaneThrandelDamageUp : public BuffI2LocBuff<BuffMorvaneThrandelDamageUpAfterAttack> {
public:
    void SetData(const BuffMorvaneThrandelDamageUpAfterAttack& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damageUpAfterAttack));
    }
};

} // namespace Cindral::Dungeon::Data
