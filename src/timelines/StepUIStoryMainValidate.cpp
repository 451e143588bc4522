/*
 * Forwards one validation to the mission screen's dialogue at start and does not wait for what
 * follows.
 */
#include "timelines/StepUIStoryMainValidate.h"

#include "platform/core/Log.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIStoryMainValidate::Start()
{
    auto* dialogue = UI::UIManager::GetUI<UI::UIDungeonDialogStoryManager>();
    missing = dialogue == nullptr;
    if (missing) {
        Brasswick::Engine::Log::Error("[StepUIStoryMainValidate] no UIDungeonDialogStoryManager on the mission screen");
        return;
    }
    dialogue->Validate();
}

bool StepUIStoryMainValidate::Update(float)
{
    // `frames` only counts while the dialogue is missing: 1 keeps the step running, 2 ends it.
    return !missing || ++frames > 1;
}

} // namespace Cindral::Dungeon::Timelines
