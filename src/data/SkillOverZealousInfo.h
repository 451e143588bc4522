#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The over-zealous prayer: refused while the mission has no prayer power.
class SkillOverZealousInfo : public SkillInfoDefault {
public:

protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeSkillable* target) const override;
};

} // namespace Cindral::Dungeon::Data
