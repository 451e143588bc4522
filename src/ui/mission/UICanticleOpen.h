#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}
namespace Brasswick::UI {
class UiButton;
}

namespace Cindral::Dungeon::UI {

// The battle screen's canticle button, which the full control bar activates, with the number of
// canticles left on it. A click asks for the canticle window (InputEvents::OnCanticleOpenTriggered);
// with none left the button is forced into its disabled look and a click does nothing.
// Scene field: "label" (path below the button of its count label; unset: no count shown). Its
// look is the UiButton on the same object, taken on first use (none: no forced look).
class UICanticleOpen : public Brasswick::Engine::Component, public IUIElement, public Brasswick::Engine::IPointerClickHandler {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Both deactivate the button until the control bar shows it.
    void Initialize() override;
    void Hide() override;
    // Shows the count; 0 forces the disabled look, any other count clears the forcing.
    void Refresh(int nbCanticles);
    // Asks for the canticle window.
    void Pressed();

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    int GetCount() const { return count; }
    bool IsDisabled() const { return disabled; }
    Brasswick::Engine::Label* Label() const;
    Brasswick::UI::UiButton* RefButton();

private:
    std::string label;
    Brasswick::UI::UiButton* refButton = nullptr;
    int count = 0;
    bool disabled = false;
};

} // namespace Cindral::Dungeon::UI
