#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The parent of the battle's screens: starts hidden, shown and hidden with its object.
class UIContainerBattle : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override;
    void Show();
    void Hide() override;
    bool IsShown() const;
};

} // namespace Cindral::Dungeon::UI
