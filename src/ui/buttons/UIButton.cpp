/*
 * Keeps one state for a button and passes each accepted change to RefreshState. Pointer events,
 * Enable and Select go through SetState, which drops a change while the toolkit button is missing
 * or not interactable, or while the selection holds. The callers therefore order their flag
 * changes around that check.
 */
#include "ui/buttons/UIButton.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

Engine::Button* UIButton::Button()
{
    if (!lookedUp) {
        lookedUp = true;
        button = GetGameObject()->GetComponent<Engine::Button>();
        if (!button) Engine::Log::Warning("UIButton on '" + GetGameObject()->Name() + "' has no Button: it stays as it is");
    }
    return button;
}

void UIButton::SetState(STATE value)
{
    Engine::Button* toolkit = Button();
    if (!toolkit || !toolkit->Interactable() || isSelected) return;
    state = value;
    RefreshState(value);
}

void UIButton::Enable(bool enable)
{
    isSelected = false;
    Engine::Button* toolkit = Button();
    if (enable) {
        // Interactable comes first, since SetState would otherwise ignore NORMAL.
        if (toolkit) toolkit->SetInteractable(true);
        SetState(STATE::NORMAL);
        return;
    }
    // Here the order is reversed: once not interactable, the button would refuse the DISABLED
    // state.
    SetState(STATE::DISABLED);
    if (toolkit) toolkit->SetInteractable(false);
}

void UIButton::Select()
{
    SetState(STATE::SELECTED);
    // Set after the state change, because this flag blocks SetState.
    isSelected = true;
}

void UIButton::UnSelect()
{
    isSelected = false;
    SetState(STATE::NORMAL);
}

void UIButton::OnPointerEnter(Engine::PointerEventData&) { SetState(STATE::HIGHLIGHTED); }
void UIButton::OnPointerExit(Engine::PointerEventData&) { SetState(STATE::NORMAL); }
void UIButton::OnPointerDown(Engine::PointerEventData&) { SetState(STATE::PRESSED); }
void UIButton::OnPointerUp(Engine::PointerEventData&) { SetState(STATE::NORMAL); }
void UIButton::OnPointerClick(Engine::PointerEventData&) { SetState(STATE::HIGHLIGHTED); }

void UIButton::Awake()
{
    isSelected = false;
    SetState(STATE::NORMAL);
    Enable(true);
}

void UIButton::OnEnable()
{
    if (state == STATE::HIGHLIGHTED) SetState(STATE::NORMAL);
}

void UIButton::OnDisable()
{
    // Cleared first so that the selection does not block the return to NORMAL.
    isSelected = false;
    SetState(STATE::NORMAL);
}

} // namespace Cindral::Dungeon::UI
