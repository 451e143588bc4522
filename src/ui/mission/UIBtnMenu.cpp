/*
 * Sends the same menu event for a click and for a submit, replacing the base button's repaint on
 * click.
 */
#include "ui/mission/UIBtnMenu.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

void UIBtnMenu::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    InputEvents::OnBtnMenuClicked.Dispatch();
}

void UIBtnMenu::OnSubmit(Brasswick::Engine::BaseEventData& /*eventData*/)
{
    if (IsInteractable()) InputEvents::OnBtnMenuClicked.Dispatch();
}

} // namespace Cindral::Dungeon::UI
