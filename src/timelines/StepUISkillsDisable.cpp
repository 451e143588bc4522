#include "timelines/StepUISkillsDisable.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsDisable::Start()
{
    Blackbox::StandInCalls::Note("StepUISkillsDisable");
    if (UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>()) bar->Disable();
}

} // namespace Cindral::Dungeon::Timelines
