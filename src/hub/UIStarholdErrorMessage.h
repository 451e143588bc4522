#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Label;
class Routine;
}

namespace Cindral::Hub {

// The hub's error line for a refused action: a text shown for a while, on the label of its own
// object. A new text replaces the one showing and its time starts again.
class UIStarholdErrorMessage : public Brasswick::Engine::Component {
public:
    // Shows the text, hidden again after that many seconds.
    void Show(const std::string& text, float seconds);
    // Hides the line at once.
    void Hide();
    bool IsShown() const;

    Brasswick::Engine::Label* Text() const;

private:
    Brasswick::Engine::Routine HideLater(float seconds);
};

} // namespace Cindral::Hub
