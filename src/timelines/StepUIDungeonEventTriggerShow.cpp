/*
 * Hands the step's node to the event preview screen once, at start.
 */
#include "timelines/StepUIDungeonEventTriggerShow.h"

#include "timelines/StepUIElement.h"
#include "ui/mission/UIExploEventsPreview.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventTriggerShow::Start()
{
    if (auto* previews = UI::UIManager::GetUI<UI::UIExploEventsPreview>()) {
        previews->Show(item);
    } else {
        ReportMissingScreen(missing, *this, "UIExploEventsPreview");
    }
}

bool StepUIDungeonEventTriggerShow::Update(float)
{
    // Reads what Start left behind: with no report the first update ends the step, otherwise
    // missing.Done() decides.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
