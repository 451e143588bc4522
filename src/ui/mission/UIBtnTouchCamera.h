#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::UI {

// The touch camera buttons: turn the view a quarter left or right. Its own object is the pair
// of buttons; content binds their onClick to BtnPrevious and BtnNext. A registered mission
// screen, found through UIManager::GetUI.
class UIBtnTouchCamera : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float kQuarterTurn = 90.0f;

    void Initialize() override;
    void Hide() override;
    void Show();

    void BtnPrevious();
    void BtnNext();
};

} // namespace Cindral::Dungeon::UI
