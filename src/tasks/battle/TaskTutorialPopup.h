#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/battle/BattleInputHold.h"
#include "saves/SaveDataStarholdStory.h"
#include "ui/UITutoStoryManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
class StoryDialog;
}
namespace Cindral::Dungeon::Entities {
class StoryLibrary;
}
namespace Brasswick::Input {
class InputContext;
}

namespace Cindral::Dungeon::Battle::Tasks {

// A tutorial popup shown once per campaign, holding the mission's input until the player has
// read it. Nothing (and no wait) when its state is missing or ended, or it has no first message.
// Otherwise, once the timeline is empty (and after `wait` seconds when positive), the popup step
// opens it; while it is open both input slots hold the empty context, and on its close the
// very contexts from before are put back and the tutorial layer is gone. A popup the manager
// declines when its step starts (the same tutorial queued twice) ends the task at once, with
// the input restored; so does one with no popup in the scene. Runs at once, beside the main task.
class TaskTutorialPopup : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using POSITION = ::Cindral::UI::UITutoStoryManager::POSITION;
    using State = Saves::SaveDataStarholdStory::TutorialStatePtr;
    using Message = ::Cindral::Dungeon::UI::StoryManager::StoryMessage;

    using Dialog = std::shared_ptr<::Cindral::UI::StoryDialog> Entities::StoryLibrary::*;
    using StoryState = State Saves::SaveDataStarholdStory::*;

    TaskTutorialPopup(POSITION position, std::vector<Message> messages, State state, float wait);

    // The popup of one story-library dialog with its tutorial state in the current save.
    // Without a save (or its story record) the state is null and nothing shows; a library
    // without the dialog gives no message, with a warning naming `name`.
    static std::shared_ptr<TaskTutorialPopup> FromStory(Dialog dialog, StoryState state, const char* name,
                                                        POSITION position = POSITION::MIDDLE, float wait = 0.0f);

    POSITION GetPosition() const { return position; }
    float GetWait() const { return wait; }
    bool IsTutoEnded() const { return tutoEnded; }

    // The popup has been closed.
    void OnTutoEnd() { tutoEnded = true; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    void HoldInput();
    void RestoreInput();

    POSITION position;
    std::vector<Message> messages;
    State state;
    float wait;
    bool tutoEnded = false;
    BattleInputHold input;
    // The popup's callbacks reach this task only while it lives.
    std::shared_ptr<TaskTutorialPopup*> self = std::make_shared<TaskTutorialPopup*>(this);
};

} // namespace Cindral::Dungeon::Battle::Tasks
