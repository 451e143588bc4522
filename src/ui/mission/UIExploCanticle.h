#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The canticle button of the exploration bar: the number of the mission's canticles still to
// use, greyed out and disabled at 0. A registered mission screen, found through UIManager::GetUI.
// Content field: "label", the child path of the number's label.
class UIExploCanticle : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    // Deactivates the button.
    void Hide() override;
    // Activates the button with the number left; disabled at 0 (or below).
    void Refresh(int nbCanticles);

    bool IsShown() const;
    bool IsEnabled() const { return enabled; }
    int Count() const { return count; }

private:
    std::string label;
    int count = 0;
    bool enabled = false;
};

} // namespace Cindral::Dungeon::UI
