#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The defensive matrix: a living target that none of the owner's matrices protects yet.
class SkillDefensiveMatrixInfo : public SkillInfoDefault {
public:

protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeSkillable* target) const override;
};

} // namespace Cindral::Dungeon::Data
