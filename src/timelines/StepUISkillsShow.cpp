#include "timelines/StepUISkillsShow.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsShow::Start()
{
    // The control bar switches to its skill view first, then the bar shows the unit.
    if (UI::UIControl* control = UI::UIManager::GetUI<UI::UIControl>()) control->ShowSkills();
    if (UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>()) bar->Display(unit);
}

} // namespace Cindral::Dungeon::Timelines
