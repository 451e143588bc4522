#pragma once

#include "platform/util/Color.h"
#include "ui/buttons/UIStateButtonTweenEffect.h"

namespace Brasswick::Engine {
class Graphic;
}

namespace Cindral::Dungeon::UI {

// Tweens its graphics' colour to the state's colour.
class UIStateButtonGraphicColorEffect : public UIStateButtonTweenEffect<Brasswick::Engine::Graphic, Brasswick::Engine::Color> {
protected:
    void OnChangeState(UIStateButton::STATE state) override;
    std::string_view Who() const override { return "UIStateButtonGraphicColorEffect"; }
};

} // namespace Cindral::Dungeon::UI
