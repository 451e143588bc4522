#pragma once

#include "ui/buttons/UIStateButtonTweenEffect.h"

namespace Brasswick::Engine {
class Graphic;
}

namespace Cindral::Dungeon::UI {

// Fades a portrait's graphics to the state's alpha, from the first change on.
class UIStateButtonGraphicPortrait : public UIStateButtonTweenEffect<Brasswick::Engine::Graphic, float> {
protected:
    void OnChangeState(UIStateButton::STATE state) override;
    std::string_view Who() const override { return "UIStateButtonGraphicPortrait"; }
};

} // namespace Cindral::Dungeon::UI
