/*
 * Hands its messages to the mission screen's dialogue, then polls a flag that the dialogue's end
 * callback sets.
 */
#include "timelines/StepUIStoryMainShow.h"

#include "platform/core/Log.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIStoryMainShow::StepUIStoryMainShow(std::vector<UI::StoryManager::StoryMessage> messages)
    : messages(std::move(messages))
{
}

void StepUIStoryMainShow::Start()
{
    auto* dialogue = UI::UIManager::GetUI<UI::UIDungeonDialogStoryManager>();
    // No callback will come without a dialogue, so the flag is set here to release the lane.
    if (!dialogue) {
        Brasswick::Engine::Log::Error("[StepUIStoryMainShow] no UIDungeonDialogStoryManager on the mission screen; the story is not shown");
        *ended = true;
        return;
    }
    // The lambda holds a copy of the shared pointer and not `this`, so a late call still finds the
    // flag alive.
    dialogue->StartStory(messages, [ended = ended] { *ended = true; });
}

bool StepUIStoryMainShow::Update(float)
{
    return *ended;
}

} // namespace Cindral::Dungeon::Timelines
