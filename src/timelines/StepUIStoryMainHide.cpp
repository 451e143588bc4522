/*
 * Asks the mission screen's dialogue to hide, once, and does not wait for the result.
 */
#include "timelines/StepUIStoryMainHide.h"

#include "platform/core/Log.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIStoryMainHide::Start()
{
    auto* dialogue = UI::UIManager::GetUI<UI::UIDungeonDialogStoryManager>();
    missing = dialogue == nullptr;
    if (missing) {
        Brasswick::Engine::Log::Error("[StepUIStoryMainHide] no UIDungeonDialogStoryManager on the mission screen");
        return;
    }
    dialogue->Hide();
}

bool StepUIStoryMainHide::Update(float)
{
    // Without the dialogue, the first call counts 1 and returns false, the second counts 2 and
    // returns true.
    return !missing || ++frames > 1;
}

} // namespace Cindral::Dungeon::Timelines
