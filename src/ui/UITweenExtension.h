#pragma once

#include "platform/tweens/Ease.h"

#include <memory>

namespace Brasswick::Engine {
class Graphic;
class Label;
class Tween;
}

namespace Cindral::Dungeon::UI {

class UITweenExtension {
public:
    // Counts the label's text from start to end over the duration: each update shows the
    // current whole number. The tween dies with the label.
    static std::shared_ptr<Brasswick::Engine::Tween> DOCount(Brasswick::Engine::Label& label, int start, int end,
                                                             float duration, Brasswick::Engine::Ease ease);
    // Fades the graphic's alpha to `alpha` over the duration, its colour kept; the tween targets
    // the graphic and does nothing once the graphic is gone.
    static std::shared_ptr<Brasswick::Engine::Tween> DOFade(Brasswick::Engine::Graphic& graphic, float alpha,
                                                            float duration);
};

} // namespace Cindral::Dungeon::UI
