/*
 * Enables the end-turn and delay buttons and then sets the delay button's form from `delay`. Both
 * screens must be present: if either is absent, each absent one is reported and neither button
 * changes.
 */
#include "timelines/StepUIBtnTurnEndTurnShow.h"

#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnTurnEndTurnShow::Start()
{
    auto* endTurn = UI::UIManager::GetUI<UI::UIBtnEndTurn>();
    auto* delayButton = UI::UIManager::GetUI<UI::UIBtnDelay>();
    if (!endTurn) Missing("UIBtnEndTurn");
    if (!delayButton) Missing("UIBtnDelay");
    if (IsMissing()) return;
    // A null state button skips only its own Enable; the Refresh below still runs.
    if (UI::UIStateButton* button = endTurn->Button()) button->Enable();
    if (UI::UIStateButton* button = delayButton->Button()) button->Enable();
    delayButton->Refresh(delay);
}

} // namespace Cindral::Dungeon::Timelines
