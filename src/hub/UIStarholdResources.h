#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// The hub's currency display.
class UIStarholdResources : public Brasswick::Engine::Component {
public:
    // Activate and deactivate the display's object.
    void Show();
    void Hide();
};

} // namespace Cindral::Hub
