#pragma once

#include "ui/buttons/UIStateButtonEffect.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Dungeon::UI {

class HUDTextInfo;

// The canticle button of the exploration bar, an effect of the state button on its object: the
// number of the mission's canticles still to use, greyed out and DISABLE at 0. A press asks for
// the canticle window (InputEvents::OnCanticleOpenTriggered); hovering names the button on its
// floating label. A registered mission screen, found through UIManager::GetUI.
// Content field: "label", the child path of the number's label.
class UIExploCanticle : public UIStateButtonEffect, public IUIElement {
public:
    static constexpr const char* kHoverTerm = "UI/BtnCanticles";

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    void Show();
    // Deactivates the button.
    void Hide() override;
    // Activates the button with the number left; DISABLE at 0 (or below), else NORMAL.
    void Refresh(int nbCanticles);
    void Pressed();
    void PointerEnter();
    void PointerExit();

    bool IsShown() const;
    bool IsEnabled() const { return enabled; }
    int Count() const { return count; }
    // The floating label among the children, inactive ones included.
    HUDTextInfo* TextInfo() const;

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIExploCanticle"; }

private:
    void OnButtonEnter(UIStateButton::STATE state);

    std::string label;
    int count = 0;
    bool enabled = false;
};

} // namespace Cindral::Dungeon::UI
