#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}
namespace Cindral::Dungeon::Entities {
class INodeAttributable;
}

namespace Cindral::Dungeon::UI {

// The unit statistics panel: the unit's name and its health, shown beside the party row.
// Content fields: "labelName", "txtHealth" (child paths of labels). A path naming nothing fails
// the load; a part left unset is skipped.
class UICharacs : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    // Shows the panel; with a unit that has a life, its name and health ("12 / 12").
    void Show(Entities::INodeAttributable* unit);
    void Hide() override;

    bool IsShown() const;
    Brasswick::Engine::Label* LabelName() const;
    Brasswick::Engine::Label* Health() const;

private:
    std::string labelName;
    std::string txtHealth;
};

} // namespace Cindral::Dungeon::UI
