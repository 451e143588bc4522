#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UIStateButton.h"

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// A state button with an icon image.
class UIIconButton : public UIStateButton {
public:
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Image> icon;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::UI
