#include "hub/UIStarholdBackButton.h"

#include "hub/UIStarhold.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

// The icon's dark green while the pointer is over the button (6, 34, 28 of 255).
constexpr float kIconRed = 0.023529412f;
constexpr float kIconGreen = 0.13333334f;
constexpr float kIconBlue = 0.10980392f;
constexpr float kPressedAlpha = 0.25f;

} // namespace

Image* UIStarholdBackButton::ImgBG() const
{
    return ChildPath::Find<Image>(*GetGameObject(), imgBG);
}

Image* UIStarholdBackButton::ImgIcon() const
{
    return ChildPath::Find<Image>(*GetGameObject(), imgIcon);
}

void UIStarholdBackButton::SetLooks(const std::string& background, float red, float green, float blue, float alpha)
{
    if (Image* bg = ImgBG()) bg->SetSpriteByName(background);
    if (Image* icon = ImgIcon()) icon->SetColor({red, green, blue, alpha});
}

void UIStarholdBackButton::UnSelect()
{
    IsSelected = false;
    SetStateNormal();
}

void UIStarholdBackButton::SetStateNormal()
{
    if (IsSelected) return;
    SetLooks(sprBGNormal, 1.0f, 1.0f, 1.0f, 1.0f);
}

void UIStarholdBackButton::SetStateHighlighted()
{
    if (IsSelected) return;
    SetLooks(sprBGHighlighted, kIconRed, kIconGreen, kIconBlue, 1.0f);
}

void UIStarholdBackButton::SetStatePressed()
{
    if (IsSelected) return;
    SetLooks(sprBGHighlighted, kIconRed, kIconGreen, kIconBlue, kPressedAlpha);
}

void UIStarholdBackButton::DispatchStarholdBackButtonPressed()
{
    if (OnStarholdBackButtonPressed.Count() > 0) OnStarholdBackButtonPressed.Invoke();
}

void UIStarholdBackButton::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (UIStarhold::IsLocked()) return;
    SetStateHighlighted();
}

void UIStarholdBackButton::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (UIStarhold::IsLocked()) return;
    SetStateNormal();
}

void UIStarholdBackButton::OnPointerDown(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (UIStarhold::IsLocked()) return;
    SetStatePressed();
}

void UIStarholdBackButton::OnPointerUp(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (UIStarhold::IsLocked()) return;
    SetStateNormal();
}

void UIStarholdBackButton::OnPointerClick(Brasswick::Engine::PointerEventData& /*eventData*/)
{
    if (UIStarhold::IsLocked()) return;
    SetStateNormal();
    DispatchStarholdBackButtonPressed();
}

void UIStarholdBackButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    imgBG = fields.GetString("imgBG", imgBG);
    imgIcon = fields.GetString("imgIcon", imgIcon);
    sprBGNormal = fields.GetString("sprBGNormal", sprBGNormal);
    sprBGHighlighted = fields.GetString("sprBGHighlighted", sprBGHighlighted);
    sprBGDisabled = fields.GetString("sprBGDisabled", sprBGDisabled);
}

void UIStarholdBackButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const auto& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "imgBG", imgBG, "Image");
    ChildPath::Check<Image>(fields, owner, "imgIcon", imgIcon, "Image");
}

} // namespace Cindral::Hub
