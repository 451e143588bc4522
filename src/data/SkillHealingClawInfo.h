#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The healing claw: a living target that one of the skill's repair values would mend.
class SkillHealingClawInfo : public SkillInfoDefault {
public:
    // The repair-need rule: NONE when a value of the skill's default targeting rule mends a pool
    // of the target that is below its maximum, in the values' order; else ALREADY_REPAIR.
    static ActionErrorConfig::ERROR CheckRepairNeed(const ISkill* skill, Entities::INodeDestroyable* target);

protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
};

} // namespace Cindral::Dungeon::Data
