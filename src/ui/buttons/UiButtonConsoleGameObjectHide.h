#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Deactivates its own object on a console system (when enabled).
class UiButtonConsoleGameObjectHide : public Brasswick::Engine::Component {
public:
    void UpdateState();

protected:
    void OnEnable() override { UpdateState(); }
};

} // namespace Cindral::Dungeon::UI
