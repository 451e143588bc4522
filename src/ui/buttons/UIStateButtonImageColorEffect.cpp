/*
 * Starts one colour tween per live image; tweenSpeed is passed as the duration, so a larger value
 * is slower.
 */
#include "ui/buttons/UIStateButtonImageColorEffect.h"

#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonImageColorEffect::OnChangeState(UIStateButton::STATE state)
{
    const Brasswick::Engine::Color color = stateMap.Get(state);
    for (Brasswick::Engine::Image* image : Live(target, "target")) TweenColor(*image, color, tweenSpeed);
}

} // namespace Cindral::Dungeon::UI
