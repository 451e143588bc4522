/*
 * Changes the control bar's view and the skill bar's unit together, or neither.
 */
#include "timelines/StepUISkillsShow.h"

#include "ui/battle/UISkills.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsShow::Start()
{
    auto* control = UI::UIManager::GetUI<UI::UIControl>();
    auto* bar = UI::UIManager::GetUI<UI::UISkills>();
    if (!control) Missing("UIControl");
    if (!bar) Missing("UISkills");
    // Waits for both checks, so two absent screens are both named.
    if (IsMissing()) return;
    control->ShowSkills();
    bar->Display(unit);
}

} // namespace Cindral::Dungeon::Timelines
