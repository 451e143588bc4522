#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// The battle screen's delay button. Here only what the unit-control context asks of it; the
// button's hold and refresh come with the battle screen. Found through UIManager::GetUI.
class UIBtnDelay : public Brasswick::Engine::Component {
public:
    // Refreshes the button's legend hint; nothing to refresh yet.
    void UpdateHelper() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::UI
