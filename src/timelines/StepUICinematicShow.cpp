/*
 * Starts the UICinematic's showing and does not wait for it; a null lookup skips the call.
 */
#include "timelines/StepUICinematicShow.h"

#include "ui/mission/UICinematic.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICinematicShow::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UICinematic>(), "UICinematic")) screen->Show();
}

} // namespace Cindral::Dungeon::Timelines
