#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::UI {

// The touch hint line of the aiming tasks. A registered mission screen, found through
// UIManager::GetUI.
// Scene fields: "txtMessage" (path of the rich-text label below the widget's object).
class UITouchMessage : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void Hide() override;
    void Show(std::string_view text);

private:
    std::string txtMessage;
};

} // namespace Cindral::Dungeon::UI
