#include "timelines/StepUISkillsEnable.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsEnable::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsEnable");
    if (UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>()) bar->Enable();
}

} // namespace Cindral::Dungeon::Timelines
