#pragma once

#include "data/SkillStatI2LocValue.h"

namespace Cindral::Dungeon::Attacks {

// The skill's current cooldown in turns; empty without a cooldown behaviour. A shorter wait
// than stored is a buff, a longer one a debuff.
class SkillStatI2LocCooldown : public SkillStatI2LocValue {
public:

    std::string GetTerm() const override;
    SkillStat::STATE GetState() const override;
};

} // namespace Cindral::Dungeon::Attacks
