#pragma once

#include "blackbox/Step.h"
#include "ui/StoryManager.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Timelines {

// Plays a story on the mission screen's dialogue and holds its lane until the dialogue reports
// its end; without the dialogue, one error and the step is done next frame.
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
    // Shared with the dialogue's callback, which may run after the step is gone.
    std::shared_ptr<bool> ended = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Timelines
