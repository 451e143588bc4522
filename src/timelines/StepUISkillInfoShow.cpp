#include "timelines/StepUISkillInfoShow.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillInfoShow::StepUISkillInfoShow(const Data::ISkill* skill, bool isRollover) : isRollover(isRollover)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    skillName = asset ? asset->name : std::string();
    SetInstant();
}

void StepUISkillInfoShow::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUISkillInfoShow " + skillName + (isRollover ? " rollover" : " aimed"));
}

} // namespace Cindral::Dungeon::Timelines
