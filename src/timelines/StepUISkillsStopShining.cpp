/*
 * Calls StopShiningAllSkills on the bar registered at start, with no skill list, if one is found.
 */
#include "timelines/StepUISkillsStopShining.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsStopShining::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->StopShiningAllSkills();
}

} // namespace Cindral::Dungeon::Timelines
