/*
 * Calls InjectEvents on the squad indicator at start, so GetUI must be able to find the indicator
 * by then.
 */
#include "timelines/StepUIEventIndicatorInitialize.h"

#include "ui/mission/UIExploTeamIndicator.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIEventIndicatorInitialize::Start()
{
    if (auto* screen = Found(UI::UIManager::GetUI<UI::UIExploTeamIndicator>(), "UIExploTeamIndicator")) screen->InjectEvents();
}

} // namespace Cindral::Dungeon::Timelines
