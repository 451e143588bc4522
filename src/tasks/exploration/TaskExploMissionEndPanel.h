#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The end of a mission as both its victory and its defeat show it: the mission-end panel with
// the mission's text waits for the player's continue, then goes, and the mission's closing story
// lines play.
class TaskExploMissionEndPanel : public Blackbox::Tasks::Task {
public:
    // A task dropped while its panel waits leaves no handler behind.
    ~TaskExploMissionEndPanel() override;

    // The panel's continue choice.
    void OnDialogEventEndActionTriggered();
    bool GetEndMessageEnded() const { return endMessageEnded; }

protected:
    // Unless `hidden`: the mission-end input, the panel with the translation of `term` for a
    // success or a failure, and the wait for continue. With no exploration event input nobody
    // could press it: an error, and no wait.
    Brasswick::Engine::Routine ShowAndWait(std::shared_ptr<Hub::Mission> mission, bool hidden,
                                           std::string term, bool success);
    // Shown or not: the panel hidden, continue no longer listened to, the input and game
    // contexts reset; then the story lines, when there are any, played to their end.
    Brasswick::Engine::Routine HideAndTell(std::vector<std::string> dialog);
    // Both, for the running mission's success or failure: its hide flag, text and dialog of
    // that outcome.
    Brasswick::Engine::Routine ShowOutcome(bool success);

private:
    void Subscribe(bool add);

    bool endMessageEnded = false;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
