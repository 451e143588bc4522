#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// The banner of a won battle: shown with its title (a localisation term, translated here),
// hidden by the victory step once it has played.
// Content field: "txtTitle", the child path of the title's label; a path naming nothing fails
// the load, an unset one shows the banner without a title.
class UIBattleVictory : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    void Show(const std::string& title);
    void Hide() override;

    bool IsShown() const;
    Brasswick::Engine::Label* Title() const;

private:
    std::string txtTitle;
};

} // namespace Cindral::Dungeon::UI
