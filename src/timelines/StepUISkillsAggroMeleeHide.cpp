/*
 * Takes the melee message off the skill bar registered at start, whichever form was showing, if
 * one is found.
 */
#include "timelines/StepUISkillsAggroMeleeHide.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsAggroMeleeHide::Start()
{
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UISkills>(), "UISkills")) bar->HideAggroMelee();
}

} // namespace Cindral::Dungeon::Timelines
