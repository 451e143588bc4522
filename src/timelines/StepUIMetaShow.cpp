/*
 * Calls Show on the meta bar at start; Found reports a missing bar instead.
 */
#include "timelines/StepUIMetaShow.h"

#include "ui/mission/UIMeta.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIMetaShow::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIMeta>(), "UIMeta")) screen->Show();
}

} // namespace Cindral::Dungeon::Timelines
