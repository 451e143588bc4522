#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The tallowain heal: a living, wounded target; offered while one unit of the owner's side is.
class SkillTallowainHealInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanUse(bool ignoreAggroMelee) const override;
protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
};

} // namespace Cindral::Dungeon::Data
