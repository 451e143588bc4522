#include "data/SkillBehaviourTargetInfo.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourTargetInfo::SkillBehaviourTargetInfo() : TargetResearcherCircle(false)
{
    values.emplace();
}

SkillBehaviourTargetInfo::~SkillBehaviourTargetInfo() = default;

} // namespace Cindral::Dungeon::Data
