#pragma once

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"

namespace Cindral::Hub {

// The campaign's awakening gauge: how far the enemy's overall countdown has run.
class UIStarholdAwakeningGauge : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    void Initialize() override {}
    // Activate and deactivate the gauge's object.
    void Show();
    void Hide();
};

} // namespace Cindral::Hub
