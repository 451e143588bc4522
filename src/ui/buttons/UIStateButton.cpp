/*
 * Turns pointer events into state changes and events. After loading, every change goes through
 * SetState, which stores the value before it raises OnChangeState, so handlers read the new state.
 * The pointer methods check DISABLE and the latch themselves; SetState checks neither, so code can
 * override both. A press spans two calls: down sets PRESSED, and up counts as a press only if it
 * still finds it.
 */
#include "ui/buttons/UIStateButton.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIFields.h"
#include "ui/buttons/UIStateButtonEffect.h"

namespace Cindral::Dungeon::UI {

void UIStateButton::SetState(STATE value)
{
    state = value;
    OnChangeState.Invoke(value);
}

void UIStateButton::ForceHighlight()
{
    SetState(STATE::HIGHLIGHT);
    forceHighlight = true;
}

void UIStateButton::ReleaseHighlight()
{
    SetState(STATE::NORMAL);
    forceHighlight = false;
}

void UIStateButton::Disable()
{
    SetState(STATE::DISABLE);
    SwitchEffects(false);
}

void UIStateButton::Enable()
{
    if (state == STATE::DISABLE) SetState(STATE::NORMAL);
    SwitchEffects(true);
}

void UIStateButton::TriggerPress()
{
    OnPressed.Invoke();
    PressedEvent.Invoke();
}

void UIStateButton::SwitchEffects(bool on)
{
    // Only effects on this same object are found; one elsewhere that names this button by path is
    // not switched.
    for (UIStateButtonEffect* effect : GetGameObject()->GetComponents<UIStateButtonEffect>()) effect->SetEnabled(on);
}

void UIStateButton::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (disableEnterExitOnDisable && state == STATE::DISABLE) return;
    OnEnter.Invoke(state);
    enterEvent.Invoke();
    if (state != STATE::DISABLE && !forceHighlight) SetState(STATE::HIGHLIGHT);
}

void UIStateButton::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (disableEnterExitOnDisable && state == STATE::DISABLE) return;
    OnExit.Invoke();
    exitEvent.Invoke();
    if (state != STATE::DISABLE && !forceHighlight) SetState(STATE::NORMAL);
}

void UIStateButton::OnPointerDown(Brasswick::Engine::PointerEventData&)
{
    if (state != STATE::DISABLE && !forceHighlight) SetState(STATE::PRESSED);
}

bool UIStateButton::DisabledPressGoesOn()
{
    if (OnDisablePressed.Count() == 0) return false;
    OnDisablePressed.Invoke();
    return state != STATE::DISABLE;
}

void UIStateButton::OnPointerUp(Brasswick::Engine::PointerEventData&)
{
    OnClicked.Invoke();
    // A handler that calls Enable leaves NORMAL, so the release goes on to the last branch and
    // raises no OnPressed.
    if (state == STATE::DISABLE && !DisabledPressGoesOn()) return;
    if (forceHighlight) return;
    if (state == STATE::PRESSED) {
        // HIGHLIGHT comes before the press events, so a handler that calls Disable has the last
        // word; the other order would overwrite its DISABLE.
        SetState(STATE::HIGHLIGHT);
        OnPressed.Invoke();
        PressedEvent.Invoke();
    } else {
        // The pointer left before the release: the exit already showed NORMAL.
        SetState(STATE::NORMAL);
    }
}

void UIStateButton::OnPointerClick(Brasswick::Engine::PointerEventData&)
{
    if (state == STATE::DISABLE && !DisabledPressGoesOn()) return;
    if (forceHighlight) return;
    OnClicked2.Invoke();
}

void UIStateButton::Start()
{
    SetState(state);
}

void UIStateButton::OnDisable()
{
    // A switched-off button would otherwise come back still highlighted or pressed; DISABLE and a
    // latched highlight are kept.
    if (!forceHighlight && (state == STATE::HIGHLIGHT || state == STATE::PRESSED)) SetState(STATE::NORMAL);
}

void UIStateButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The names stand in the order of STATE's values, because the result is cast straight to it.
    state = static_cast<STATE>(Brasswick::Engine::UIFields::Enum(fields, "state", {"NORMAL", "HIGHLIGHT", "PRESSED", "DISABLE"},
                                                                 static_cast<int>(state)));
    forceHighlight = fields.GetBool("forceHighlight", forceHighlight);
    disableEnterExitOnDisable = fields.GetBool("disableEnterExitOnDisable", disableEnterExitOnDisable);
    PressedEvent.Persistent().Load(fields, "PressedEvent");
    enterEvent.Persistent().Load(fields, "enterEvent");
    exitEvent.Persistent().Load(fields, "exitEvent");
}

} // namespace Cindral::Dungeon::UI
