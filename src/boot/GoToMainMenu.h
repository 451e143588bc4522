#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Boot {

// Placed at the end of an ending illustration: when enabled, switches to the main menu behind
// the loading screen, telling the menu whether it comes from an ending.
// Scene field: "fromEndGame" (bool, default false).
class GoToMainMenu : public Brasswick::Engine::Component {
public:
    bool fromEndGame = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Boot
