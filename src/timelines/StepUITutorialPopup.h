#pragma once

#include "blackbox/Step.h"
#include "saves/SaveDataStarholdStory.h"
#include "ui/UITutoStoryManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Timelines {

// The tutorial popup: when it starts with its state not yet ended and a message to show, it
// opens it through the popup manager (which adds the tutorial layer and marks the state ended)
// and holds its lane until the player closes it, which runs the end callback; otherwise it is
// done at once and nothing opens.
class StepUITutorialPopup : public Blackbox::Steps::Step {
public:
    using POSITION = ::Cindral::UI::UITutoStoryManager::POSITION;
    using State = Saves::SaveDataStarholdStory::TutorialStatePtr;

    StepUITutorialPopup(POSITION position, std::vector<std::string> messages, State state, std::function<void()> onEnd);
    // A popup still open when its step goes runs the dropped callback.
    ~StepUITutorialPopup() override;

    // Whether starting now would open it.
    bool WillOpen() const;
    bool IsOpen() const { return open; }
    // The player closes the open popup: the end callback runs and the step completes.
    void Close();
    // Run once when the step is dropped, or destroyed, with the popup still open.
    StepUITutorialPopup& SetDropped(std::function<void()> callback);

    POSITION GetPosition() const { return position; }
    const std::vector<std::string>& GetMessages() const { return messages; }
    const State& GetState() const { return state; }

    void Destroy() override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    void Drop();
    // The popup closed: the end callback runs and the step completes.
    void Finish();

    POSITION position;
    std::vector<std::string> messages;
    State state;
    std::function<void()> onEnd;
    std::function<void()> onDropped;
    bool open = false;
    // The popup manager's callback reaches this step only while it lives.
    std::shared_ptr<StepUITutorialPopup*> self = std::make_shared<StepUITutorialPopup*>(this);
};

} // namespace Cindral::Dungeon::Timelines
