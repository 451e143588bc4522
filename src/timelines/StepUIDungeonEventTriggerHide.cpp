/*
 * Hides one event node's preview at start, or records the missing preview screen for Update to act
 * on.
 */
#include "timelines/StepUIDungeonEventTriggerHide.h"

#include "timelines/StepUIElement.h"
#include "ui/mission/UIExploEventsPreview.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventTriggerHide::Start()
{
    if (auto* previews = UI::UIManager::GetUI<UI::UIExploEventsPreview>()) {
        previews->Hide(item);
    } else {
        ReportMissingScreen(missing, *this, "UIExploEventsPreview");
    }
}

bool StepUIDungeonEventTriggerHide::Update(float)
{
    // True at once after a normal start; after a report, missing.Done() decides.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
