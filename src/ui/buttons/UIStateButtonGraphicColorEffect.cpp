/*
 * Looks up the state's colour once and starts a tween to it, from the first change on, lasting
 * tweenSpeed.
 */
#include "ui/buttons/UIStateButtonGraphicColorEffect.h"

#include "platform/ui/Graphic.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonGraphicColorEffect::OnChangeState(UIStateButton::STATE state)
{
    const Brasswick::Engine::Color color = stateMap.Get(state);
    for (Brasswick::Engine::Graphic* graphic : Live(target, "target")) TweenColor(*graphic, color, tweenSpeed);
}

} // namespace Cindral::Dungeon::UI
