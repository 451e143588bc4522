#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UiButtonGamepadControl.h"

namespace Brasswick::Engine {
class Toggle;
}

namespace Cindral::Dungeon::UI {

// Flips a toggle with a pad button while its button has the focus: the mapping's element,
// else the action's; once per frame at most. Fields: "toggle" (path), "mapping", "action".
class UiButtonGamepadControlToggle : public UiButtonGamepadControl {
public:
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Toggle> toggle;
    MAPPING mapping = MAPPING::NONE;
    ACTION action = ACTION::NONE;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void UpdateGamepad() override;
};

} // namespace Cindral::Dungeon::UI
