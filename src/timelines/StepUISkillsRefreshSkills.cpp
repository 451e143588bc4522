/*
 * Calls RefreshSkills on the bar registered at start, passing no unit, and skips it when none is
 * found.
 */
#include "timelines/StepUISkillsRefreshSkills.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsRefreshSkills::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->RefreshSkills();
}

} // namespace Cindral::Dungeon::Timelines
