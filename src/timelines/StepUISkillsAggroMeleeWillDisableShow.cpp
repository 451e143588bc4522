/*
 * Asks the skill bar registered at start for the "will be disabled" form, if a bar is found.
 */
#include "timelines/StepUISkillsAggroMeleeWillDisableShow.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsAggroMeleeWillDisableShow::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->ShowAggroMeleeWillDisable();
}

} // namespace Cindral::Dungeon::Timelines
