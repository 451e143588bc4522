#pragma once

#include "ui/buttons/UIStateButtonEffect.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The button's sounds: a press, a press of the disabled button, and a roll-over on an enter
// that is not into DISABLE. An empty path stays silent.
class UIStateButtonSound : public UIStateButtonEffect {
public:
    std::string clickEnable;
    std::string clickDisable;
    std::string rollOver;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Subscribe(UIStateButton& button) override;
    void Unsubscribe(UIStateButton& button) override;
    std::string_view Who() const override { return "UIStateButtonSound"; }

private:
    void Pressed();
    void DisablePressed();
    void Entered(UIStateButton::STATE state);
};

} // namespace Cindral::Dungeon::UI
