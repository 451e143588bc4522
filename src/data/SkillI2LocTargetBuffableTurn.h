#pragma once

#include "data/Buff.h"
#include "data/I2LocNumberText.h"
#include "data/SkillI2LocTargetBuffable.h"

namespace Cindral::Dungeon::Attacks {

// A skill text value: the turn count of the first T the skill puts on its targets.
template <class T>
class SkillI2LocTargetBuffableTurn : public SkillI2LocTargetBuffable<T> {
public:
    void SetData(const T& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        this->Write(param, valueUsedForPlural, Data::I2LocNumberText::Int(buff.nbTurn));
    }
};

} // namespace Cindral::Dungeon::Attacks
