/*
 * Calls Hide on the cursor tooltip at start; Found reports a missing tooltip instead.
 */
#include "timelines/StepUIMouseInfoHide.h"

#include "ui/mission/UIMouseInfo.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIMouseInfoHide::Start()
{
    if (auto* widget = Found(UI::UIManager::GetUI<UI::UIMouseInfo>(), "UIMouseInfo")) widget->Hide();
}

} // namespace Cindral::Dungeon::Timelines
