/*
 * Turns toolkit callbacks into visual states, activations and notifications. Handlers raise
 * OnEventTriggered first; those that change the look then go through SetState, which respects a
 * forced state and interactability before UpdateState tells effects and listeners. Interactability
 * takes its own path: RefreshButtonState writes the constraints' verdict to the selectable's flag,
 * and the handlers ask the selectable. Constraints are not polled: they are read on enable, when
 * an override changes or a forced state ends, and when RefreshButtonState is called.
 */
#include "framework/UI/Buttons/UiButton.h"

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"
#include "framework/UI/Buttons/Effects/IUiButtonEffect.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace Brasswick::UI {

Engine::Selectable* UiButton::Selectable()
{
    return refSelectable.OnOwnObject(*this, "UiButton", "selectable");
}

bool UiButton::IsInteractable()
{
    const Engine::Selectable* selectable = Selectable();
    return selectable && selectable->IsInteractable();
}

// Disabled constraints and those awaiting destruction have no say, so an object with no active
// constraint counts as valid.
bool UiButton::ConstraintsValid()
{
    Engine::GameObject* object = GetGameObject();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        auto* constraint = dynamic_cast<UiButtonConstraint*>(object->GetComponentAt(i));
        if (!constraint || !constraint->Enabled() || constraint->IsDestroyPending()) continue;
        if (!constraint->IsValid()) return false;
    }
    return true;
}

void UiButton::RefreshButtonState()
{
    Engine::Selectable* selectable = Selectable();
    if (!selectable) return;
    bool wanted = ConstraintsValid();
    // Under an interactable override the selectable's flag holds the override: a failing
    // constraint can lower it, nothing but a new override raises it again.
    if (overridedInteractable) wanted = wanted && selectable->Interactable();
    // An unchanged flag ends here, so effects are not run again by a refresh that alters nothing.
    if (wanted == selectable->Interactable()) return;
    // The flag must move before the look, because SetState asks IsInteractable() and would
    // otherwise turn NORMAL into DISABLED.
    selectable->SetInteractable(wanted);
    ShowInteractable(wanted);
}

void UiButton::ShowInteractable(bool interactable)
{
    if (!interactable) {
        SetState(STATE::DISABLED);
    } else if (state != STATE::HIGHLIGHTED) {
        SetState(STATE::NORMAL);
    }
}

void UiButton::SetState(STATE newState)
{
    if (overridedState) return;
    // Compares the requested state, not the one finally applied: asking for HIGHLIGHTED on a
    // non-interactable button already DISABLED still passes, and effects hear DISABLED to
    // DISABLED. The first call always gets through, even NORMAL over the initial NORMAL.
    if (isInitialized && newState == state) return;
    UpdateState(IsInteractable() ? newState : STATE::DISABLED);
    isInitialized = true;
}

void UiButton::UpdateState(STATE newState)
{
    Engine::GameObject* object = GetGameObject();
    const STATE oldState = state;
    // Collected first so an effect that adds or removes components does not upset the walk.
    std::vector<IUiButtonEffect*> effects;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Engine::Component* component = object->GetComponentAt(i);
        if (component->IsDestroyPending()) continue;
        if (auto* effect = dynamic_cast<IUiButtonEffect*>(component)) effects.push_back(effect);
    }
    // `state` still holds the old value while effects run, so one that calls GetState() sees the
    // state being left; OnStateUpdated listeners see the new one.
    for (IUiButtonEffect* effect : effects) effect->UpdateState(oldState, newState);
    state = newState;
    OnStateUpdated.Invoke(newState);
}

void UiButton::SetOverridedState(std::optional<STATE> forced)
{
    if (forced) {
        overridedState = true;
        overrideState = *forced;
        // Bypasses SetState, which returns early while a state is forced.
        UpdateState(*forced);
        return;
    }
    // Cleared before the refresh, or SetState would still refuse the look it asks for.
    overridedState = false;
    RefreshButtonState();
}

// Example: with the flag true and a forced false, the refresh finds false already in place and
// returns, so the last line shows DISABLED. With the flag false, a forced true and a failing
// constraint, the refresh lowers the flag and shows DISABLED itself, so the last line is skipped.
void UiButton::SetOverrideInteractable(std::optional<bool> forced)
{
    overridedInteractable = forced.has_value();
    Engine::Selectable* selectable = Selectable();
    if (!selectable) return;
    const bool before = selectable->Interactable();
    if (forced) selectable->SetInteractable(*forced);
    const bool set = selectable->Interactable();
    RefreshButtonState();
    // The refresh only shows a change it makes itself; a flag the override moved on its own
    // would otherwise keep the old look (an enabled-looking button that ignores the player).
    if (selectable->Interactable() == set && set != before) ShowInteractable(set);
}

// The event data lives on the stack for this call only. This button's own OnSubmit is among the
// handlers reached, so OnTriggered fires only while it is interactable.
void UiButton::Submit()
{
    Engine::BaseEventData data(Engine::EventSystem::Current());
    Engine::ExecuteEvents::Execute(GetGameObject(), data, &Engine::ISubmitHandler::OnSubmit);
}

void UiButton::OnDeselect(Engine::BaseEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_DESELECT, &eventData);
    if (IsInteractable()) SetState(STATE::NORMAL);
}

void UiButton::OnMove(Engine::AxisEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_MOVE, &eventData);
}

void UiButton::OnPointerClick(Engine::PointerEventData& eventData)
{
    if (disableMouse) return;
    OnEventTriggered.Invoke(this, EVENT::ON_POINTER_CLICK, &eventData);
    // Asked after the notification, so a listener that made the button non-interactable stops the
    // trigger.
    if (IsInteractable()) OnTriggered.Invoke();
}

void UiButton::OnPointerDown(Engine::PointerEventData& eventData)
{
    if (disableMouse) return;
    OnEventTriggered.Invoke(this, EVENT::ON_POINTER_DOWN, &eventData);
    // Recorded even when not interactable, since enter and up choose their state from these flags.
    // A press gives PRESSED, leaving gives NORMAL, coming back with the button still held gives
    // PRESSED again, and releasing there gives HIGHLIGHTED.
    cursorIsDown = true;
    if (IsInteractable()) SetState(STATE::PRESSED);
}

void UiButton::OnPointerEnter(Engine::PointerEventData& eventData)
{
    if (disableMouse) return;
    OnEventTriggered.Invoke(this, EVENT::ON_POINTER_ENTER, &eventData);
    cursorIsOver = true;
    if (IsInteractable()) SetState(cursorIsDown ? STATE::PRESSED : STATE::HIGHLIGHTED);
}

void UiButton::OnPointerExit(Engine::PointerEventData& eventData)
{
    if (disableMouse) return;
    OnEventTriggered.Invoke(this, EVENT::ON_POINTER_EXIT, &eventData);
    cursorIsOver = false;
    if (IsInteractable()) SetState(STATE::NORMAL);
}

void UiButton::OnPointerUp(Engine::PointerEventData& eventData)
{
    if (disableMouse) return;
    OnEventTriggered.Invoke(this, EVENT::ON_POINTER_UP, &eventData);
    cursorIsDown = false;
    if (IsInteractable()) SetState(cursorIsOver ? STATE::HIGHLIGHTED : STATE::NORMAL);
}

void UiButton::OnSelect(Engine::BaseEventData& eventData)
{
    // Selection arrives as base event data; only the cast tells a pointer-caused one apart, so
    // selection by other means still highlights.
    if (disableMouse && dynamic_cast<Engine::PointerEventData*>(&eventData)) return;
    OnEventTriggered.Invoke(this, EVENT::ON_SELECT, &eventData);
    if (IsInteractable()) SetState(STATE::HIGHLIGHTED);
}

void UiButton::OnSubmit(Engine::BaseEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_SUBMIT, &eventData);
    if (IsInteractable()) OnTriggered.Invoke();
}

void UiButton::OnInitializePotentialDrag(Engine::PointerEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_INITIALIZE_POTENTIAL_DRAG, &eventData);
}

void UiButton::OnBeginDrag(Engine::PointerEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_BEGIN_DRAG, &eventData);
}

void UiButton::OnDrag(Engine::PointerEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_DRAG, &eventData);
}

void UiButton::OnEndDrag(Engine::PointerEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_END_DRAG, &eventData);
}

void UiButton::OnDrop(Engine::PointerEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_DROP, &eventData);
}

void UiButton::OnScroll(Engine::PointerEventData& eventData)
{
    OnEventTriggered.Invoke(this, EVENT::ON_SCROLL, &eventData);
}

void UiButton::OnEnable()
{
    RefreshButtonState();
    // Applied directly rather than through SetState, so effects receive the current state even
    // when it has not changed or is forced.
    UpdateState(state);
}

void UiButton::OnDisable()
{
    // A cursorIsDown left set would make the next pointer enter after re-enabling show PRESSED
    // without a press.
    cursorIsOver = false;
    cursorIsDown = false;
    SetState(STATE::NORMAL);
}

void UiButton::LoadFields(const Engine::FieldReader& fields)
{
    disableMouse = fields.GetBool("disableMouse", disableMouse);
    const int preview = fields.GetInt("previewState", static_cast<int>(previewState));
    // Checked before the cast, so an out-of-range number keeps the earlier value: 5 is accepted as
    // CUSTOM2, 6 is ignored. Both checks rely on CUSTOM2 and ON_SCROLL staying the last
    // enumerators.
    if (preview >= 0 && preview <= static_cast<int>(STATE::CUSTOM2)) previewState = static_cast<STATE>(preview);
    const int event = fields.GetInt("previewEvent", static_cast<int>(previewEvent));
    if (event >= 0 && event <= static_cast<int>(EVENT::ON_SCROLL)) previewEvent = static_cast<EVENT>(event);
}

} // namespace Brasswick::UI
