/*
 * Tweens alpha even on the first change, so the authored alpha fades to the first state's value.
 */
#include "ui/buttons/UIStateButtonGraphicPortrait.h"

#include "platform/ui/Graphic.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonGraphicPortrait::OnChangeState(UIStateButton::STATE state)
{
    const float alpha = stateMap.Get(state);
    for (Brasswick::Engine::Graphic* graphic : Live(target, "target")) TweenAlpha(*graphic, alpha, tweenSpeed);
}

} // namespace Cindral::Dungeon::UI
