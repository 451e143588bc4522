#include "data/SkillBehaviourTargetInfo.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourTargetInfo::SkillBehaviourTargetInfo() : TargetResearcherCircle(false)
{
    values.emplace();
}

SkillBehaviourTargetInfo::~SkillBehaviourTargetInfo() = default;

ISkill* SkillBehaviourTargetInfo::SkillOf(const Grids::ITargetResearcher* rule)
{
    const auto* skillRule = rule ? dynamic_cast<const SkillBehaviourTargetInfo*>(rule->Get()) : nullptr;
    return skillRule ? skillRule->GetSkill() : nullptr;
}

} // namespace Cindral::Dungeon::Data
