#include "timelines/StepUIStoryMainShow.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIStoryMainShow::StepUIStoryMainShow(std::vector<UI::StoryManager::StoryMessage> messages)
    : messages(std::move(messages))
{
}

void StepUIStoryMainShow::Start()
{
    UI::StoryManager::StartStory(messages, [ended = ended] { *ended = true; });
}

bool StepUIStoryMainShow::Update(float)
{
    // A window cleared without ending the story (a scene change) holds the timeline no longer.
    return *ended || !UI::StoryManager::isDisplayed;
}

} // namespace Cindral::Dungeon::Timelines
