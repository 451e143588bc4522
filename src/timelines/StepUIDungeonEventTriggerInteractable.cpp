/*
 * Passes the node and the interactable flag to the preview screen, or records that screen as
 * missing for Update.
 */
#include "timelines/StepUIDungeonEventTriggerInteractable.h"

#include "timelines/StepUIElement.h"
#include "ui/mission/UIExploEventsPreview.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventTriggerInteractable::Start()
{
    if (auto* previews = UI::UIManager::GetUI<UI::UIExploEventsPreview>()) {
        previews->Interactable(item, interactable);
    } else {
        ReportMissingScreen(missing, *this, "UIExploEventsPreview");
    }
}

bool StepUIDungeonEventTriggerInteractable::Update(float)
{
    // True at once after a normal start; after a report, missing.Done() decides.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
