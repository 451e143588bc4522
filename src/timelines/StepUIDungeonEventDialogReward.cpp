/*
 * Creates a reward line, binds its context and lets the derived step fill it; either failure is
 * recorded in missing, which Update then reads.
 */
#include "timelines/StepUIDungeonEventDialogReward.h"

#include "timelines/StepUIElement.h"
#include "ui/contexts/GameContextExplorationEvent.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogReward::Start()
{
    auto* dialog = UI::UIManager::GetUI<UI::UIExploEvent>();
    if (!dialog) {
        ReportMissingScreen(missing, *this, "UIExploEvent");
        return;
    }
    UI::UIReward* line = dialog->CreateReward();
    if (!line) {
        missing.Report(*this, "reward line (UIReward) of the UIExploEvent");
        // Returning here keeps Fill from ever receiving a null line.
        return;
    }
    line->SetGameContext(Cindral::Contexts::GameContextExplorationEvent::Instance());
    Fill(*line);
}

bool StepUIDungeonEventDialogReward::Update(float)
{
    // With nothing reported the step ends at once; otherwise missing.Done() decides.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
