#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The battle screen's canticle button, which the full control bar activates. Here only its place in
// the registry.
class UICanticleOpen : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override {}
    void Hide() override {}
};

} // namespace Cindral::Dungeon::UI
