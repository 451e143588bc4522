#include "timelines/StepUISkillInfoShow.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillInfoShow::StepUISkillInfoShow(Data::ISkill* skill, bool isRollover) : isRollover(isRollover)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    skillName = asset ? asset->name : std::string();
    const auto display = skill ? skill->Get<Data::SkillBehaviourInfoDisplay>() : nullptr;
    if (!isRollover && display && display->displayUse) useSkill = skill;
    SetInstant();
}

void StepUISkillInfoShow::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUISkillInfoShow " + skillName + (isRollover ? " rollover" : " aimed"));
    // Only a mission screen has the touch buttons; elsewhere there is nothing to show.
    if (!useSkill) return;
    if (auto* touch = UI::UIManager::GetUI<UI::UIBtnTouch>()) touch->ShowBtnUse(useSkill, true);
}

} // namespace Cindral::Dungeon::Timelines
