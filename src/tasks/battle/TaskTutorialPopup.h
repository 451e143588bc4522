#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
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

namespace Cindral::Dungeon::Battle::Tasks {

// A tutorial popup shown once per campaign: nothing when its state is missing or ended or it
// has no message; otherwise it shows the messages and marks the state ended. Runs at once,
// beside the main task. Here: the showing is noted ("TaskTutorialPopup <first message>"); the
// popup window, the waits and the input restore come with the battle interface work.
class TaskTutorialPopup : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using POSITION = ::Cindral::UI::UITutoStoryManager::POSITION;
    using State = Saves::SaveDataStarholdStory::TutorialStatePtr;

    using Dialog = std::shared_ptr<::Cindral::UI::StoryDialog> Entities::StoryLibrary::*;
    using StoryState = State Saves::SaveDataStarholdStory::*;

    TaskTutorialPopup(POSITION position, std::vector<std::string> messages, State state, float wait);

    // The popup of one story-library dialog with its tutorial state in the current save.
    // Without a save (or its story record) the state is null and nothing shows; a library
    // without the dialog gives no message, with a warning naming `name`.
    static std::shared_ptr<TaskTutorialPopup> FromStory(Dialog dialog, StoryState state, const char* name,
                                                        POSITION position = POSITION::MIDDLE, float wait = 0.0f);

    POSITION GetPosition() const { return position; }
    float GetWait() const { return wait; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    POSITION position;
    std::vector<std::string> messages;
    State state;
    float wait;
};

} // namespace Cindral::Dungeon::Battle::Tasks
