#pragma once

#include "ui/StoryManager.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class Application;
}
namespace Cindral::UI {
class UITutoStoryManager;
}

// The player of the task tests reads every tutorial popup as soon as it opens, so the tasks that
// show one go on as they do once it is closed: the mission interface's popup is skipped as it
// opens, and without one a popup with no view of its own (set before each test) ends what it is
// given at once. Each popup read is noted in the test's call log as "TutorialPopup <first
// message>", so a test sees which popups the player was shown and where they came among the
// other calls. A test that looks at an open popup puts the shipped popup in its scene with
// ShowPopups; that one waits for the test.
class HeadlessTutorialReader {
public:
    // The shipped popup, instantiated in the application's active scene: the scene's popup
    // from now on (the one created last), which keeps what opens until it is read.
    static Cindral::UI::UITutoStoryManager* ShowPopups(Brasswick::Engine::Application& app);

    // The messages' text terms, in order.
    static std::vector<std::string> Texts(const std::vector<Cindral::Dungeon::UI::StoryManager::StoryMessage>& messages)
    {
        std::vector<std::string> texts;
        for (const auto& message : messages) texts.push_back(message.text);
        return texts;
    }
};
