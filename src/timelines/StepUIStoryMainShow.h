#pragma once

#include "blackbox/Step.h"
#include "ui/StoryManager.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Timelines {

// Shows a story in the story window and lasts until the window reports the story's end, or
// until the window is cleared without one.
class StepUIStoryMainShow : public Blackbox::Steps::Step {
public:
    explicit StepUIStoryMainShow(std::vector<UI::StoryManager::StoryMessage> messages);
    const std::vector<UI::StoryManager::StoryMessage>& GetMessages() const { return messages; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::vector<UI::StoryManager::StoryMessage> messages;
    // Shared with the window's callback, which may run after the step is gone.
    std::shared_ptr<bool> ended = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Timelines
