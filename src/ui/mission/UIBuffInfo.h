#pragma once

#include "ui/buttons/UIStateButton.h"

#include <array>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
class Selectable;
} // namespace Brasswick::Engine
namespace Brasswick::UI {
class UiButton;
}

namespace Cindral::Dungeon::UI {

class IUIBuff;

// One row of the buff list: icon, name, description and, for an item that wears off with the
// turns, the turns left beside their icon. Rows are pooled, so every fill rewrites all of it.
// Content fields (child paths below the row): "icon" (image), "buffName", "buffDescription",
// "remainingTurn" (labels), "remainingTurnIcon" (image), "btnGamepad" (the row's UiButton, the
// control the gamepad selects). A path naming nothing fails the load; a part left unset is
// skipped.
class UIBuffInfo : public UIStateButton {
public:
    enum PART { ICON, NAME, DESCRIPTION, REMAINING_TURN, REMAINING_TURN_ICON, BTN_GAMEPAD, PART_COUNT };

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void SetBuff(IUIBuff& buff);

    Brasswick::Engine::Image* Icon() const;
    Brasswick::Engine::Label* BuffName() const;
    Brasswick::Engine::Label* BuffDescription() const;
    Brasswick::Engine::Label* RemainingTurn() const;
    Brasswick::Engine::Image* RemainingTurnIcon() const;
    Brasswick::UI::UiButton* BtnGamepad() const;
    // The selectable beside the gamepad button, or null.
    Brasswick::Engine::Selectable* GamepadSelectable() const;

private:
    std::array<std::string, PART_COUNT> paths;
};

} // namespace Cindral::Dungeon::UI
