/*
 * Calls Disable on the skill bar registered at start, skipping it when none is found.
 */
#include "timelines/StepUISkillsDisable.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsDisable::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->Disable();
}

} // namespace Cindral::Dungeon::Timelines
