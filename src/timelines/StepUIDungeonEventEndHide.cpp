/*
 * Hides the mission-end dialog when the step starts; Found reports the dialog when it is missing.
 */
#include "timelines/StepUIDungeonEventEndHide.h"

#include "ui/mission/UIExploEventEnd.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventEndHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIExploEventEnd>(), "UIExploEventEnd")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
