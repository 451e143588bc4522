/*
 * Shows the UIExploDeploy bar, lending it the address of the step's own vector, which dies with
 * the step.
 */
#include "timelines/StepUICharactersExploEnable.h"

#include "ui/mission/UIExploDeploy.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUICharactersExploEnable::Start()
{
    if (auto* ui = Found(UI::UIManager::GetUI<UI::UIExploDeploy>(), "UIExploDeploy")) ui->Show(&units);
}

} // namespace Cindral::Dungeon::Timelines
