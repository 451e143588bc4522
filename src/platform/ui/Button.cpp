/*
 * Turns a left click or a submit into a run of the same callback list, provided the button is
 * active, enabled and interactable at that moment. Loading and path checks let the Selectable base
 * go first.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace Brasswick::Engine {

void Button::OnPointerClick(PointerEventData& eventData)
{
    // Other mouse buttons are dropped without marking the event as used.
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnSubmit(BaseEventData&)
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::CheckFieldPaths(const FieldReader& fields) const
{
    Selectable::CheckFieldPaths(fields);
    onClick.Persistent().CheckTargets(fields, "onClick", *GetGameObject());
}

void Button::LoadFields(const FieldReader& fields)
{
    Selectable::LoadFields(fields);
    onClick.Persistent().Load(fields, "onClick");
}

} // namespace Brasswick::Engine
