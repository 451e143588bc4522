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
    return *ended;
}

} // namespace Cindral::Dungeon::Timelines
