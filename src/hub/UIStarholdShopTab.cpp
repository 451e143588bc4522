/*
 * Keeps two independent looks of a tab header: Focus() and Blur() switch the selected image on and
 * off, while the pointer events change only the grey of the icon. An image that is not found is
 * skipped.
 */
#include "hub/UIStarholdShopTab.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

Image* UIStarholdShopTab::Icon() const
{
    return ChildPath::Find<Image>(*GetGameObject(), icon);
}

Image* UIStarholdShopTab::IconSelected() const
{
    return ChildPath::Find<Image>(*GetGameObject(), iconSelected);
}

void UIStarholdShopTab::Focus()
{
    if (Image* selected = IconSelected()) selected->SetEnabled(true);
}

void UIStarholdShopTab::Blur()
{
    if (Image* selected = IconSelected()) selected->SetEnabled(false);
}

void UIStarholdShopTab::OnEnable()
{
    // A header disabled under the pointer may get no exit event; without this reset it could come
    // back still lit.
    Tint(kIdleGrey);
}

void UIStarholdShopTab::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    Tint(1.0f);
}

void UIStarholdShopTab::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    Tint(kIdleGrey);
}

void UIStarholdShopTab::Tint(float grey)
{
    // One grey for red, green and blue with full alpha, so the idle 0.8 darkens the icon to four
    // fifths without making it transparent.
    if (Image* image = Icon()) image->SetColor({grey, grey, grey, 1.0f});
}

void UIStarholdShopTab::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    icon = fields.GetString("icon", icon);
    iconSelected = fields.GetString("iconSelected", iconSelected);
}

void UIStarholdShopTab::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Image>(fields, *GetGameObject(), "icon", icon, "Image");
    ChildPath::Check<Image>(fields, *GetGameObject(), "iconSelected", iconSelected, "Image");
}

} // namespace Cindral::Hub
