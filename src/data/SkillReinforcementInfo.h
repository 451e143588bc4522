#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The reinforcement call: refused when no troop of the player waits outside the battle.
class SkillReinforcementInfo : public SkillInfoDefault {
public:

protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeSkillable* target) const override;
};

} // namespace Cindral::Dungeon::Data
