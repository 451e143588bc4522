/*
 * Asks the skill bar registered at start for the "disabled" form of the message, if a bar is
 * found.
 */
#include "timelines/StepUISkillsAggroMeleeDisableShow.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsAggroMeleeDisableShow::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->ShowAggroMeleeDisable();
}

} // namespace Cindral::Dungeon::Timelines
