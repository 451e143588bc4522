/*
 * Hides three mission screens together or not at all, and ends without counting down its wait.
 */
#include "timelines/StepUISkillsHide.h"

#include "timelines/StepUIElement.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIBuffInfoContainer.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUISkillsHide::Start()
{
    auto* control = UI::UIManager::GetUI<UI::UIControl>();
    auto* bar = UI::UIManager::GetUI<UI::UISkills>();
    auto* buffs = UI::UIManager::GetUI<UI::UIBuffInfoContainer>();
    if (!control) ReportMissingScreen(missing, *this, "UIControl");
    if (!bar) ReportMissingScreen(missing, *this, "UISkills");
    if (!buffs) ReportMissingScreen(missing, *this, "UIBuffInfoContainer");
    // Tested after all three checks, so each absent screen is passed to the report and none is
    // hidden while another is missing.
    if (missing.IsReported()) return;
    control->Hide();
    bar->Hide();
    buffs->Hide();
}

bool StepUISkillsHide::Update(float)
{
    // Ignores the frame time: true at once after a normal hide, otherwise the missing tracker
    // decides.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
