/*
 * Sets the reinforcement button's points before enabling it, so that it does not become clickable
 * while still showing old points.
 */
#include "timelines/StepUIBtnReinforcementShow.h"

#include "ui/battle/UIBtnReinforcement.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnReinforcementShow::Start()
{
    auto* button = Found(UI::UIManager::GetUI<UI::UIBtnReinforcement>(), "UIBtnReinforcement");
    if (!button) return;
    button->Refresh(startPoint, maxPoint);
    button->Enable();
}

} // namespace Cindral::Dungeon::Timelines
