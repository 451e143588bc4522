/*
 * Ties the effect to its button's state-change event; Remove is given the same object-and-method
 * pair that Add was given.
 */
#include "ui/buttons/UIStateButtonStateEffect.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonStateEffect::Subscribe(UIStateButton& button)
{
    button.OnChangeState.Add({this, &UIStateButtonStateEffect::Changed});
}

void UIStateButtonStateEffect::Unsubscribe(UIStateButton& button)
{
    button.OnChangeState.Remove({this, &UIStateButtonStateEffect::Changed});
}

} // namespace Cindral::Dungeon::UI
