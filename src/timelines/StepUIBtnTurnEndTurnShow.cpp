#include "timelines/StepUIBtnTurnEndTurnShow.h"

#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnShow::Start()
{
    auto* endTurn = UI::UIManager::GetUI<UI::UIBtnEndTurn>();
    if (UI::UIStateButton* button = endTurn ? endTurn->Button() : nullptr) button->Enable();
    auto* delayButton = UI::UIManager::GetUI<UI::UIBtnDelay>();
    if (!delayButton) return;
    if (UI::UIStateButton* button = delayButton->Button()) button->Enable();
    delayButton->Refresh(delay);
}

} // namespace Cindral::Dungeon::Timelines
