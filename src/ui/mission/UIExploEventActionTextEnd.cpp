/*
 * Turns the text choice into a lone continue button: hovering only recolours the caption and
 * toggles the highlight, and an accepted click ends in a dispatch that carries no choice.
 */
#include "ui/mission/UIExploEventActionTextEnd.h"

#include "framework/sound/FmodExtensions.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

void UIExploEventActionTextEnd::FillCaption(int /*number*/)
{
    SetCaptionColor(kActive);
}

void UIExploEventActionTextEnd::Select()
{
    SetCaptionColor(kHovered);
    ShowHighlight(true);
}

void UIExploEventActionTextEnd::PointerEnter()
{
    if (didClick) return;
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kRolloverSound);
    Select();
}

void UIExploEventActionTextEnd::PointerExit()
{
    if (didClick) return;
    SetCaptionColor(kLeft);
    ShowHighlight(false);
}

void UIExploEventActionTextEnd::OnClick()
{
    if (!AcceptsClick()) return;
    // Set before the sound and the fade start, so further clicks and pointer enters or exits
    // return early.
    didClick = true;
    // No choice stands behind it: the continue sound.
    PlayClickSound();
    ShowHighlight(false);
    PlayChosen();
}

void UIExploEventActionTextEnd::RaiseChosen()
{
    InputEvents::OnDialogEventEndActionTriggered.Dispatch();
}

} // namespace Cindral::Dungeon::UI
