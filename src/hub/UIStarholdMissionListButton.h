#pragma once

#include "ui/buttons/UIFullButton.h"

#include <string>

namespace Cindral::Hub {

// A button of the mission detail's list of the giver's missions.
// Field "gamepadButton": child path of the object that takes the gamepad focus (empty: the
// button's own object).
class UIStarholdMissionListButton : public Dungeon::UI::UIFullButton {
public:
    std::string gamepadButton;

    // The gamepad's submit: presses the button, gives the focus to its gamepad object at once
    // and shows it highlighted.
    void OnPressGamepad();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
