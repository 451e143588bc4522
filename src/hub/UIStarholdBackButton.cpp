/*
 * Adds an icon tint and a two-stage click announcement to the swap button: first the static event
 * that any code can listen to, then the calls bound to this button in the scene.
 */
#include "hub/UIStarholdBackButton.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/util/Color.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

Image* UIStarholdBackButton::ImgIcon() const
{
    return ChildPath::Find<Image>(*GetGameObject(), imgIcon);
}

void UIStarholdBackButton::Tint(const Brasswick::Engine::Color& color)
{
    if (Image* icon = ImgIcon()) icon->SetColor(color);
}

void UIStarholdBackButton::DispatchStarholdBackButtonPressed()
{
    if (OnStarholdBackButtonPressed.Count() > 0) OnStarholdBackButtonPressed.Invoke();
}

void UIStarholdBackButton::Clicked()
{
    // The look is reset before anyone is told, so listeners that change the screen find the button
    // already back to normal.
    SetStateNormal();
    DispatchStarholdBackButtonPressed();
    onClick.Invoke();
}

void UIStarholdBackButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The swap button's own fields are read by this call; without it they would stay unset.
    UIStarholdSwapButton::LoadFields(fields);
    imgIcon = fields.GetString("imgIcon", imgIcon);
    onClick.Persistent().Load(fields, "onClick");
}

void UIStarholdBackButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStarholdSwapButton::CheckFieldPaths(fields);
    ChildPath::Check<Image>(fields, *GetGameObject(), "imgIcon", imgIcon, "Image");
}

} // namespace Cindral::Hub
