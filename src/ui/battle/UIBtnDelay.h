#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The battle screen's delay button. Here only what the unit-control context asks of it; the
// button's hold and refresh come with the battle screen. A registered mission screen, found
// through UIManager::GetUI.
class UIBtnDelay : public Brasswick::Engine::Component, public IUIElement {
public:
    // Refreshes the button's legend hint; nothing to refresh yet.
    void UpdateHelper() {}

    // The button itself comes with the battle screen: nothing to set up or hide yet.
    void Initialize() override {}
    void Hide() override {}
};

} // namespace Cindral::Dungeon::UI
