#pragma once

#include "framework/Delegates/Event.h"
#include "ui/buttons/UIStateButton.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

class ShipSkill;

// A ship-skill button of the research screen: it describes its upgrade, shows NORMAL once the
// upgrade is unlocked and DISABLE until then, and a press asks for its purchase. Scene fields:
// "shipSkill", "popupContainer", "skillDescription" (child paths; empty: none).
class UIStarholdShopShipSkillButton : public Dungeon::UI::UIStateButton {
public:
    // The ship skill shown; null for an empty button.
    std::shared_ptr<ShipSkill> shipSkill;
    std::string popupContainer;
    std::string skillDescription;
    Brasswick::Delegates::Event<UIStarholdShopShipSkillButton*> onClicked;

    void Refresh();
    void Pressed();

    Brasswick::Engine::Label* SkillDescription() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
};

} // namespace Cindral::Hub
