#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The spotlight: refused for an owner that cannot hold buffs or already taunts.
class SkillSpotLightInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;
};

} // namespace Cindral::Dungeon::Data
