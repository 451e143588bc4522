/*
 * Calls RefreshLifes on the party bar at start; without the bar, Found reports it and nothing is
 * redrawn.
 */
#include "timelines/StepUIExploDeployRefresh.h"

#include "ui/mission/UIExploDeploy.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIExploDeployRefresh::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UIExploDeploy>(), "UIExploDeploy")) ui->RefreshLifes();
}

} // namespace Cindral::Dungeon::Timelines
