/*
 * Gives the step's item to the canticle button as its count. The step derives from StepItem, not
 * StepUIElement, so it keeps its own `missing` and ends through it.
 */
#include "timelines/StepUIBtnCanticleRefresh.h"

#include "timelines/StepUIElement.h"
#include "ui/mission/UICanticleOpen.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnCanticleRefresh::Start()
{
    if (auto* button = UI::UIManager::GetUI<UI::UICanticleOpen>()) {
        button->Refresh(item);
    } else {
        ReportMissingScreen(missing, *this, "UICanticleOpen");
    }
}

bool StepUIBtnCanticleRefresh::Update(float)
{
    // True at once if the button was found, one frame later if it was reported missing.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
