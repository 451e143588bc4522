#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The meta bar's currency counter.
class UIResourceNoctrine : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override {}
    void Hide() override {}
};

} // namespace Cindral::Dungeon::UI
