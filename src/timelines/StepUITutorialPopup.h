#pragma once

#include "blackbox/Step.h"
#include "saves/SaveDataStarholdStory.h"
#include "ui/UITutoStoryManager.h"

#include <functional>
#include <vector>

namespace Cindral::Dungeon::Timelines {

// A tutorial popup: the step asks the scene's popup to open it and is done in its first frame;
// the popup plays on by itself. `callbackEnd` is the caller's signal that the popup has closed,
// and it is also called, in the step's first frame, when the popup declines (its tutorial is
// already done) or when there is no popup in the scene.
class StepUITutorialPopup : public Blackbox::Steps::Step {
public:
    using POSITION = ::Cindral::UI::UITutoStoryManager::POSITION;
    using Message = UI::StoryManager::StoryMessage;
    using State = Saves::SaveDataStarholdStory::TutorialStatePtr;

    StepUITutorialPopup(POSITION position, std::vector<Message> messages, State tutorialState,
                        std::function<void()> callbackEnd);

    POSITION GetPosition() const { return position; }
    const std::vector<Message>& GetMessages() const { return messages; }
    const State& GetState() const { return tutorialState; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    POSITION position;
    std::vector<Message> messages;
    State tutorialState;
    std::function<void()> callbackEnd;
    bool noPopup = false;
    int frames = 0;
};

} // namespace Cindral::Dungeon::Timelines
