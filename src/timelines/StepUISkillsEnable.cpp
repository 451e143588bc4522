#include "timelines/StepUISkillsEnable.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsEnable::Start()
{
    if (UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>()) bar->Enable();
}

} // namespace Cindral::Dungeon::Timelines
