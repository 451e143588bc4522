#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The blink shift may always be executed: its CanExecute asks nothing, not even the common
// chain, while its CanUse is the common one.
class SkillBlinkShiftInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;
};

} // namespace Cindral::Dungeon::Data
