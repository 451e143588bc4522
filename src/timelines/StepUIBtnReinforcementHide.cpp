/*
 * Disables the reinforcement button and then deactivates its object, in that order, so that
 * Disable does not run on an object this step has just switched off.
 */
#include "timelines/StepUIBtnReinforcementHide.h"

#include "platform/scene/GameObject.h"
#include "ui/battle/UIBtnReinforcement.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnReinforcementHide::Start()
{
    auto* button = Found(UI::UIManager::GetUI<UI::UIBtnReinforcement>(), "UIBtnReinforcement");
    if (!button) return;
    button->Disable();
    button->GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::Timelines
