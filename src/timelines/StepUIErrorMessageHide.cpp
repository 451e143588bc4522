/*
 * Looks up the error line when the step starts and hides it; Found reports a missing one.
 */
#include "timelines/StepUIErrorMessageHide.h"

#include "ui/mission/UIErrorMessage.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIErrorMessageHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIErrorMessage>(), "UIErrorMessage")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
