#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Its graphics and renderers on everywhere but on a console system (when enabled).
class UiButtonConsoleHide : public Brasswick::Engine::Component {
public:
    void UpdateState();

protected:
    void OnEnable() override { UpdateState(); }
};

} // namespace Cindral::Dungeon::UI
