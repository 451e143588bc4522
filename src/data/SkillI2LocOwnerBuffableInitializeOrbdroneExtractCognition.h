#pragma once

#include "data/BuffOrbdroneExtract.h"
#include "data/I2LocNumberText.h"
#include "data/SkillI2LocOwnerBuffableInitialize.h"

namespace Cindral::Dungeon::Attacks {

// The cognition a drone's extraction can gather in a turn: its per-turn cap plus the point it
// always takes, as an integer.
class SkillI2LocOwnerBuffableInitializeOrbdroneExtractCognition
    : public SkillI2LocOwnerBuffableInitialize<Data::BuffOrbdroneExtract> {
public:
    void SetData(const Data::BuffOrbdroneExtract& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, Data::I2LocNumberText::Int(buff.GetMaxCollectPerTurn() + 1));
    }
};

} // namespace Cindral::Dungeon::Attacks
