/*
 * Hides three separate screens in one go when the step starts.
 */
#include "timelines/StepUIExploControlHide.h"

#include "ui/mission/UIExploCanticle.h"
#include "ui/mission/UIExploControl.h"
#include "ui/mission/UIExploInitiative.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIExploControlHide::Start()
{
    // Each screen has its own lookup, so a missing bar doesn't stop the canticle button or the
    // gauge from being hidden.
    if (auto* bar = Found(UI::UIManager::GetUI<UI::UIExploControl>(), "UIExploControl")) bar->Hide();
    if (auto* canticle = Found(UI::UIManager::GetUI<UI::UIExploCanticle>(), "UIExploCanticle")) canticle->Hide();
    if (auto* gauge = Found(UI::UIManager::GetUI<UI::UIExploInitiative>(), "UIExploInitiative")) gauge->Hide();
}

} // namespace Cindral::Dungeon::Timelines
