#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"

namespace Cindral::Dungeon::Data {

// The attacks left on the litany: those of the copy the player's side holds (the same GUID),
// which the side's attacks count down; the described buff's own without such a copy or side.
class BuffI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor : public BuffI2LocBuff<BuffPlayerLitanyOfTheZaphrineIgnoreArmor> {
public:
    void SetData(const BuffPlayerLitanyOfTheZaphrineIgnoreArmor& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override;
};

} // namespace Cindral::Dungeon::Data
