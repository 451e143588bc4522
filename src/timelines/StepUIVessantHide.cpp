/*
 * Looks the Vessant background up when the step starts and hides it; without it nothing is called.
 */
#include "timelines/StepUIVessantHide.h"

#include "ui/battle/UIBgVessant.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIVessantHide::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIBgVessant>(), "UIBgVessant")) screen->Hide();
}

} // namespace Cindral::Dungeon::Timelines
