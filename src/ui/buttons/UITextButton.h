#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UIStateButton.h"

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// A state button with a text label.
class UITextButton : public UIStateButton {
public:
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Label> text;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::UI
