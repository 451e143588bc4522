#pragma once

#include "ui/buttons/UIIconButton.h"

namespace Cindral::Dungeon::UI {

class UIFullButtonConfig;

// An icon button with a background, a border and a halo, dressed from a shared look.
class UIFullButton : public UIIconButton {
public:
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Image> background;
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Image> border;
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Image> halo;

    // The icon and the halo where those images exist; the background and the border always.
    void Setup(const UIFullButtonConfig& config);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
