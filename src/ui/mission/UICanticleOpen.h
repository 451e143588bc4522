#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// The battle screen's canticle button, which the full control bar activates, with the number of
// canticles left on it. A click asks for the canticle window; with none left the button stays
// disabled and a click does nothing.
// Scene field: "label" (path below the button of its count label; unset: no count shown).
class UICanticleOpen : public Brasswick::Engine::Component, public IUIElement, public Brasswick::Engine::IPointerClickHandler {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    void Hide() override {}
    // Shows the count; 0 disables the button, any other count enables it again.
    void Refresh(int nbCanticles);

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    int GetCount() const { return count; }
    bool IsDisabled() const { return disabled; }
    Brasswick::Engine::Label* Label() const;

private:
    std::string label;
    int count = 0;
    bool disabled = false;
};

} // namespace Cindral::Dungeon::UI
