#pragma once

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"

namespace Cindral::Hub {

// The marker of the commanders' mission on the hub interface.
class UIStarholdForgewrightMission : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    // Active exactly when the return from the tutorial has ended.
    void Initialize() override;
    // Activate and deactivate the marker's object.
    void Show();
    void Hide();
};

} // namespace Cindral::Hub
