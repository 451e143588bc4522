#pragma once

#include "framework/Delegates/Event.h"
#include "hub/UIStarholdShopPopup.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Hub {

class UIStarholdShopShipSkillButton;

// The research window's ship-skill purchase: the upgrade's description and the buy button.
// Ship skills are free; buying applies the upgrade once and raises `onSkillBought`.
// Scene fields, besides the common ones: "description" (child path of a Label).
class UIStarholdShopShipPopup : public UIStarholdShopPopup {
public:
    static constexpr float kCloseDelay = 0.1f;

    std::string description;
    // The button that opened the pop-up.
    Brasswick::Engine::ObjectRef<UIStarholdShopShipSkillButton> shipSkillButton;
    Brasswick::Delegates::Event<> onSkillBought;

    // Opens on the button's ship skill with its description; buying is always allowed.
    void Show(UIStarholdShopShipSkillButton* button);
    bool CanUnlock() const override { return true; }

    Brasswick::Engine::Label* Description() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Buy() override;
    Brasswick::Engine::Routine CompleteBuy() override;
};

} // namespace Cindral::Hub
