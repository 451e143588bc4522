#include "timelines/StepUISkillsShow.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsShow::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsShow");
    if (UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>()) bar->Display(unit);
}

} // namespace Cindral::Dungeon::Timelines
