#include "timelines/StepUISkillFocus.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillFocus::StepUISkillFocus(const Data::ISkill* skill)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    skillName = asset ? asset->name : std::string("none");
    if (skill) this->skill = skill->GetHandle();
    SetInstant();
}

void StepUISkillFocus::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUISkillFocus " + skillName);
    const auto live = skill.lock();
    UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>();
    if (live && bar) bar->Focus(*live);
}

} // namespace Cindral::Dungeon::Timelines
