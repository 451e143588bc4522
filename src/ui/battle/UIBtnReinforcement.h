#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// The battle screen's reinforcement button and its point counter ("2 / 4"). A click raises
// OnBtnReinforcementClicked unless the button is disabled; Enable and Disable only switch that,
// the look stays. A registered mission screen, found through UIManager::GetUI.
// Scene field: "txtLabel" (path below the button of its label; unset: no counter).
class UIBtnReinforcement : public Brasswick::Engine::Component,
                           public IUIElement,
                           public Brasswick::Engine::IPointerClickHandler {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    // Nothing to take away: the bar that holds the button shows and hides it.
    void Hide() override {}
    void Refresh(int startPoints, int maxPoints);
    void Enable() { disabled = false; }
    void Disable() { disabled = true; }
    bool IsDisabled() const { return disabled; }

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Label* Label() const;

private:
    std::string txtLabel;
    bool disabled = false;
};

} // namespace Cindral::Dungeon::UI
