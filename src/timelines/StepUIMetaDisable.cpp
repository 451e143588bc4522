/*
 * Calls Disable on the meta bar at start; Found reports a missing bar and the call is skipped.
 */
#include "timelines/StepUIMetaDisable.h"

#include "ui/mission/UIMeta.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIMetaDisable::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIMeta>(), "UIMeta")) screen->Disable();
}

} // namespace Cindral::Dungeon::Timelines
