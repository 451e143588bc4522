#include "timelines/StepUISkillsStartShining.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillsStartShining::StepUISkillsStartShining(const std::vector<std::shared_ptr<Data::ISkill>>& skills)
{
    for (const auto& skill : skills) {
        const auto asset = skill ? skill->GetRefSkill() : nullptr;
        if (!skillNames.empty()) skillNames += ", ";
        skillNames += asset ? asset->name : std::string("none");
        if (skill) handles.push_back(skill->GetHandle());
    }
    SetInstant();
}

void StepUISkillsStartShining::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUISkillsStartShining " + skillNames);
    UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>();
    if (!bar) return;
    std::vector<const Data::ISkill*> live;
    for (const auto& handle : handles) {
        if (const auto skill = handle.lock()) live.push_back(*skill);
    }
    bar->StartShiningAllSkills(live);
}

} // namespace Cindral::Dungeon::Timelines
