#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The shadow walk: refused for an owner that cannot hold buffs or is already stealthed.
class SkillShadowWalkInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;
};

} // namespace Cindral::Dungeon::Data
