#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "saves/SaveDataStarholdStory.h"
#include "ui/UITutoStoryManager.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

// A tutorial popup shown once per campaign: nothing when its state is missing or ended or it
// has no message; otherwise it shows the messages and marks the state ended. Runs at once,
// beside the main task. Here: the showing is noted ("TaskTutorialPopup <first message>"); the
// popup window, the waits and the input restore come with the battle interface work.
class TaskTutorialPopup : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using POSITION = ::Cindral::UI::UITutoStoryManager::POSITION;
    using State = Saves::SaveDataStarholdStory::TutorialStatePtr;

    TaskTutorialPopup(POSITION position, std::vector<std::string> messages, State state, float wait);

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
