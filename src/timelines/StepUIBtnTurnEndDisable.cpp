/*
 * Reaches the state button through the UIBtnEndTurn and disables it. A null screen goes through
 * Found, while a screen without a state button is passed over silently.
 */
#include "timelines/StepUIBtnTurnEndDisable.h"

#include "ui/battle/UIBtnEndTurn.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndDisable::Start()
{
    auto* endTurn = Found(UI::UIManager::GetUI<UI::UIBtnEndTurn>(), "UIBtnEndTurn");
    if (UI::UIStateButton* button = endTurn ? endTurn->Button() : nullptr) button->Disable();
}

} // namespace Cindral::Dungeon::Timelines
