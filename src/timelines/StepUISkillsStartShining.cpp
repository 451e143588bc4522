/*
 * Starts the shine for the listed skills that still exist when the step plays, holding them by
 * weak handles until then.
 */
#include "timelines/StepUISkillsStartShining.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

#include "data/ISkill.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillsStartShining::StepUISkillsStartShining(const std::vector<std::shared_ptr<Data::ISkill>>& skills)
{
    for (const auto& skill : skills) {
        // Null entries are dropped here; duplicates are kept.
        if (skill) handles.push_back(skill->GetHandle());
    }
}

void StepUISkillsStartShining::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->StartShiningAllSkills(GetSkills());
}

std::vector<const Data::ISkill*> StepUISkillsStartShining::GetSkills() const
{
    std::vector<const Data::ISkill*> live;
    for (const auto& handle : handles) {
        // If the second of three skills is gone, the first and third remain, in order.
        if (const auto skill = handle.lock()) live.push_back(*skill);
    }
    return live;
}

} // namespace Cindral::Dungeon::Timelines
