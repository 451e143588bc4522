#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Cindral::Hub {

// Plays the hub's story dialogues over the hub interface. Here: the dialogue on screen is a
// recorded display; the story messages end it through EndDisplay.
class UIStarholdStoryManager : public Brasswick::Engine::Component {
public:
    // A dialogue showing: its messages (localisation terms), whether the end shows the hub
    // interface again with the switch, and what runs at its end.
    struct Display {
        std::vector<std::string> messages;
        bool show = false;
        std::function<void()> onEnd;
    };

    // With `hide`, hides the hub interface; plays the messages; at their end, with `show`,
    // shows the hub interface again and switches to the mission screen with the glitch; then
    // calls `onEnd`.
    void StartStory(const std::vector<std::string>& messages, std::function<void()> onEnd, bool hide, bool show);

    // The dialogues showing, oldest first.
    static const std::vector<Display>& Displays() { return displays; }
    // Ends the newest dialogue as described in StartStory. Nothing without one.
    static void EndDisplay();
    // Forgets every dialogue without running anything (a scene change, tests).
    static void Clear() { displays.clear(); }

protected:
    void OnDestroy() override;

private:
    static inline std::vector<Display> displays;
};

} // namespace Cindral::Hub
