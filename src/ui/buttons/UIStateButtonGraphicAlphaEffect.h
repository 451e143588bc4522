#pragma once

#include "ui/buttons/UIStateButtonTweenEffect.h"

namespace Brasswick::Engine {
class Graphic;
}

namespace Cindral::Dungeon::UI {

// Fades its graphics' alpha to the state's value; the first change shows it at once.
class UIStateButtonGraphicAlphaEffect : public UIStateButtonTweenEffect<Brasswick::Engine::Graphic, float> {
public:
    // Set by the first change.
    bool initialized = false;

protected:
    void OnChangeState(UIStateButton::STATE state) override;
    std::string_view Who() const override { return "UIStateButtonGraphicAlphaEffect"; }
};

} // namespace Cindral::Dungeon::UI
