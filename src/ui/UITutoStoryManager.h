#pragma once

#include "framework/Delegates/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {

// The tutorial popups: a popup shows once per campaign, on its own context layer, and runs its end
// callback when the player has read it. Here: the popup on screen is a recorded display; the
// tutorial popup step ends it through EndDisplay.
class UITutoStoryManager {
public:
    enum class POSITION : std::int32_t { MIDDLE = 0 };

    // A popup showing: where, its messages (localisation terms) and what runs at its end.
    struct Display {
        POSITION position = POSITION::MIDDLE;
        std::vector<std::string> messages;
        std::function<void()> onEnd;
    };

    // With the state already ended: nothing, and the callback is not called. Otherwise pushes the
    // tutorial context layer, marks the state ended and shows the messages at the position; the
    // callback runs when the popup ends. A null state is shown every time.
    template <class State>
    static void TryOpen(POSITION position, const std::vector<std::string>& messages, const std::shared_ptr<State>& state,
                        std::function<void()> onEnd)
    {
        if (state && state->isEnded) return;
        if (state) state->isEnded = true;
        Open(position, messages, std::move(onEnd));
    }

    // The popups showing, oldest first.
    static const std::vector<Display>& Displays() { return displays; }
    static bool IsShowing() { return !displays.empty(); }
    // Ends the newest popup: its layer is popped, then its callback runs. Nothing without one.
    static void EndDisplay();
    // Forgets every popup without running anything (a scene change, tests).
    static void Clear() { displays.clear(); }

    // Raised once a popup is showing (its display is the newest), for the screen that draws it.
    static inline Brasswick::Delegates::Event<> OnOpened;

private:
    static void Open(POSITION position, const std::vector<std::string>& messages, std::function<void()> onEnd);
    static inline std::vector<Display> displays;
};

} // namespace Cindral::UI
