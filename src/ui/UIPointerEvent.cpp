/*
 * Passes pointer events on this object to whichever handlers are set; an empty one is skipped.
 */
#include "ui/UIPointerEvent.h"

#include "platform/ui/PointerEventData.h"

namespace Cindral::Dungeon::UI {

void UIPointerEvent::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (onEnter) onEnter();
}

void UIPointerEvent::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    // The handler may destroy this object (a popup closing): copy it first.
    if (auto action = onExit) action();
}

void UIPointerEvent::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    if (onClick && PressedHere(eventData)) onClick();
}

void UIPointerEvent::OnPointerUp(Brasswick::Engine::PointerEventData& eventData)
{
    if (onUp && PressedHere(eventData)) onUp();
}

bool UIPointerEvent::PressedHere(const Brasswick::Engine::PointerEventData& eventData) const
{
    // The pressed object must be this very one: a press recorded on a child does not count, nor
    // does one begun elsewhere and released here.
    return eventData.pointerPress.Get() == GetGameObject();
}

} // namespace Cindral::Dungeon::UI
