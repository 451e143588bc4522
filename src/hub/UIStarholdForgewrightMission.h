#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// The marker of the commanders' mission on the hub interface.
class UIStarholdForgewrightMission : public Brasswick::Engine::Component {
public:
    // Activate and deactivate the marker's object.
    void Show();
    void Hide();
};

} // namespace Cindral::Hub
