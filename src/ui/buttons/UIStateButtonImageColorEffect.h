#pragma once

#include "platform/util/Color.h"
#include "ui/buttons/UIStateButtonTweenEffect.h"

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// Tweens its images' colour to the state's colour, over 0.1 s unless authored.
class UIStateButtonImageColorEffect : public UIStateButtonTweenEffect<Brasswick::Engine::Image, Brasswick::Engine::Color> {
public:
    UIStateButtonImageColorEffect() { tweenSpeed = 0.1f; }

protected:
    void OnChangeState(UIStateButton::STATE state) override;
    std::string_view Who() const override { return "UIStateButtonImageColorEffect"; }
};

} // namespace Cindral::Dungeon::UI
