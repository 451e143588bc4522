/*
 * Turns pointer events into the looks of a sprite-swapping button. Each pointer handler first
 * checks the hub lock, then calls a state method, which checks IsSelected before SetLooks changes
 * the background and passes a colour to the subclass through Tint. Clicks skip the state methods
 * and go to the subclass's Clicked.
 */
#include "hub/UIStarholdSwapButton.h"

#include "hub/UIStarhold.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/util/Color.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

// The lit part's dark green (6, 34, 28 of 255) and its alpha while pressed.
constexpr float kDarkRed = 0.023529412f;
constexpr float kDarkGreen = 0.13333334f;
constexpr float kDarkBlue = 0.10980392f;
// Fades the lit part alone; the background keeps the highlighted sprite while pressed.
constexpr float kPressedAlpha = 0.25f;

} // namespace

Image* UIStarholdSwapButton::ImgBG() const
{
    return imgBG.empty() ? GetGameObject()->GetComponent<Image>() : ChildPath::Find<Image>(*GetGameObject(), imgBG);
}

void UIStarholdSwapButton::SetLooks(const std::string& background, bool dark, float alpha)
{
    // A missing background image skips the sprite, but the lit part is still tinted.
    if (Image* bg = ImgBG()) bg->SetSpriteByName(background);
    Tint(dark ? Brasswick::Engine::Color{kDarkRed, kDarkGreen, kDarkBlue, alpha}
              : Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, alpha});
}

void UIStarholdSwapButton::UnSelect()
{
    // The flag must drop first, because SetStateNormal does nothing while it is set.
    IsSelected = false;
    SetStateNormal();
}

void UIStarholdSwapButton::SetStateNormal()
{
    if (!IsSelected) SetLooks(sprBGNormal, false, 1.0f);
}

void UIStarholdSwapButton::SetStateHighlighted()
{
    if (!IsSelected) SetLooks(sprBGHighlighted, true, 1.0f);
}

void UIStarholdSwapButton::SetStatePressed()
{
    if (!IsSelected) SetLooks(sprBGHighlighted, true, kPressedAlpha);
}

void UIStarholdSwapButton::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!UIStarhold::IsLocked()) SetStateHighlighted();
}

void UIStarholdSwapButton::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!UIStarhold::IsLocked()) SetStateNormal();
}

void UIStarholdSwapButton::OnPointerDown(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (!UIStarhold::IsLocked()) SetStatePressed();
}

void UIStarholdSwapButton::OnPointerUp(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // Release gives the normal look even with the pointer still over the button; the highlight
    // returns at the next enter.
    if (!UIStarhold::IsLocked()) SetStateNormal();
}

void UIStarholdSwapButton::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    // IsSelected is not checked here, so a selected button still reports its clicks.
    if (!UIStarhold::IsLocked()) Clicked();
}

void UIStarholdSwapButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current value is passed as the fallback for each field.
    imgBG = fields.GetString("imgBG", imgBG);
    sprBGNormal = fields.GetString("sprBGNormal", sprBGNormal);
    sprBGHighlighted = fields.GetString("sprBGHighlighted", sprBGHighlighted);
    sprBGDisabled = fields.GetString("sprBGDisabled", sprBGDisabled);
}

void UIStarholdSwapButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Image>(fields, *GetGameObject(), "imgBG", imgBG, "Image");
}

} // namespace Cindral::Hub
