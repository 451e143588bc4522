#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The cleanse: aimed at a unit carrying acid, burn or the zorrik's slowing; offered while one
// active unit of the owner's side does.
class SkillCleanseInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanUse(bool ignoreAggroMelee) const override;
protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeBuffable* target) const override;
};

} // namespace Cindral::Dungeon::Data
