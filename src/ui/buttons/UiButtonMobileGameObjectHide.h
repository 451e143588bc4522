#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Deactivates its own object on a mobile platform class (when enabled).
class UiButtonMobileGameObjectHide : public Brasswick::Engine::Component {
public:
    void UpdateState();

protected:
    void OnEnable() override { UpdateState(); }
};

} // namespace Cindral::Dungeon::UI
