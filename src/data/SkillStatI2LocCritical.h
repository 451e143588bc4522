#pragma once

#include "data/SkillStatI2LocValue.h"

namespace Cindral::Dungeon::Attacks {

// The owner's critical chance after its modifiers, through "UI/CharacValuePercent"; empty
// without an owner.
class SkillStatI2LocCritical : public SkillStatI2LocValue {
public:

    std::string GetTerm() const override;
    SkillStat::STATE GetState() const override;
};

} // namespace Cindral::Dungeon::Attacks
