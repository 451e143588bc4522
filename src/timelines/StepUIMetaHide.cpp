/*
 * Calls Hide on the meta bar at start; Found reports a missing bar instead.
 */
#include "timelines/StepUIMetaHide.h"

#include "ui/mission/UIMeta.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIMetaHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIMeta>(), "UIMeta")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
