#include "timelines/StepUISkillFocus.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillFocus::StepUISkillFocus(const Data::ISkill* skill)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    skillName = asset ? asset->name : std::string("none");
    SetInstant();
}

void StepUISkillFocus::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillFocus " + skillName);
}

} // namespace Cindral::Dungeon::Timelines
