/*
 * Writes alpha directly once, then leaves later changes to tweens.
 */
#include "ui/buttons/UIStateButtonGraphicAlphaEffect.h"

#include "platform/ui/Graphic.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonGraphicAlphaEffect::OnChangeState(UIStateButton::STATE state)
{
    const float alpha = stateMap.Get(state);
    for (Brasswick::Engine::Graphic* graphic : Live(target, "target")) {
        if (initialized) {
            TweenAlpha(*graphic, alpha, tweenSpeed);
        } else {
            graphic->SetAlpha(alpha);
        }
    }
    // Set after the loop, so the first change treats all its targets alike.
    initialized = true;
}

} // namespace Cindral::Dungeon::UI
