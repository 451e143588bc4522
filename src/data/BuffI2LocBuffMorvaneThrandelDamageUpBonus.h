/*
 * Writes damageBonus, the running total, from the same buff class whose per-attack step has its
 * own parameter; one description can show both if their paramName values differ.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"

namespace Cindral::Dungeon::Data {

// The damage the attacks of this battle added.
class BuffI2LocBuffMorvaneThrandelDamageUpBonus : public BuffI2LocBuff<BuffMorvaneThrandelDamageUpAfterAttack> {
public:
    void SetData(const BuffMorvaneThrandelDamageUpAfterAttack& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.damageBonus));
    }
};

} // namespace Cindral::Dungeon::Data
