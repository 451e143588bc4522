/*
 * Calls Enable on the skill bar registered at start, skipping it when none is found.
 */
#include "timelines/StepUISkillsEnable.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsEnable::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->Enable();
}

} // namespace Cindral::Dungeon::Timelines
