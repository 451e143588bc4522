/*
 * Looks the touch hint up when the step starts and hides it; with no widget nothing is called.
 */
#include "timelines/StepUITouchMessageHide.h"

#include "ui/mission/UIManager.h"
#include "ui/mission/UITouchMessage.h"

namespace Cindral::Dungeon::Timelines {

void StepUITouchMessageHide::Start()
{
    if (auto* widget = Found(UI::UIManager::GetUI<UI::UITouchMessage>(), "UITouchMessage")) widget->Hide();
}

} // namespace Cindral::Dungeon::Timelines
