#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"


namespace Cindral::Dungeon::UI {

// The parent of the exploration screens: starts hidden, shown and hidden with its object.
class UIContainerExplo : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override;
    void Show();
    void Hide() override;
};

} // namespace Cindral::Dungeon::UI
