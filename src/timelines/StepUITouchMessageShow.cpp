/*
 * Looks the touch hint up when the step starts, not when it is built, and passes it the stored
 * text.
 */
#include "timelines/StepUITouchMessageShow.h"

#include "ui/mission/UIManager.h"
#include "ui/mission/UITouchMessage.h"

namespace Cindral::Dungeon::Timelines {

void StepUITouchMessageShow::Start()
{
    if (auto* widget = Found(UI::UIManager::GetUI<UI::UITouchMessage>(), "UITouchMessage")) widget->Show(text);
}

} // namespace Cindral::Dungeon::Timelines
