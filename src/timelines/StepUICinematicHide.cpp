/*
 * Starts the UICinematic's hiding and does not wait for it; a null lookup skips the call.
 */
#include "timelines/StepUICinematicHide.h"

#include "ui/mission/UICinematic.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICinematicHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UICinematic>(), "UICinematic")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
