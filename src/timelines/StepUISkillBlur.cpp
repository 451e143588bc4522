/*
 * Calls Blur on the skill bar registered at start, or nothing when Found yields null.
 */
#include "timelines/StepUISkillBlur.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillBlur::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->Blur();
}

} // namespace Cindral::Dungeon::Timelines
