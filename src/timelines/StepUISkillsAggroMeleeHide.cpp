#include "timelines/StepUISkillsAggroMeleeHide.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsAggroMeleeHide::Start()
{
    if (UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>()) bar->HideAggroMelee();
}

} // namespace Cindral::Dungeon::Timelines
