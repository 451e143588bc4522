#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"


namespace Cindral::Dungeon::UI {

// The parent of the screens shown in both mission phases: starts hidden, shown and hidden with its object.
class UIContainerCommon2 : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override;
    void Show();
    void Hide() override;
};

} // namespace Cindral::Dungeon::UI
