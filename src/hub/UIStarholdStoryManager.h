#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Cindral::Hub {

// Plays the hub's story dialogues over the hub interface.
class UIStarholdStoryManager : public Brasswick::Engine::Component {
public:
    // With `hide`, hides the hub interface; plays the messages (localisation terms); at their
    // end, with `show`, shows the hub interface again and switches to the mission screen with
    // the glitch; then calls `onEnd`. The dialogue window comes with the story messages: until
    // then the messages end at once.
    void StartStory(const std::vector<std::string>& messages, std::function<void()> onEnd, bool hide, bool show);
};

} // namespace Cindral::Hub
