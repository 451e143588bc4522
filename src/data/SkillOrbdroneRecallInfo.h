#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The drone recall: needs a linked drone that is not already following its owner.
class SkillOrbdroneRecallInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;
};

} // namespace Cindral::Dungeon::Data
