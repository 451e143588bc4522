/*
 * Looks up the two frame images in Awake and keeps references to them, so that Hide can switch off
 * their objects before the base hides the content. The paths come from the scene fields.
 */
#include "hub/UIStarholdFramedPart.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

void UIStarholdFramedPart::Hide()
{
    if (Image* bg = imgBG.Get()) Show(bg->GetGameObject(), false);
    if (Image* border = imgBorder.Get()) Show(border->GetGameObject(), false);
    UIStarholdPart::Hide();
}

void UIStarholdFramedPart::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdPart::LoadFields(fields);
    // The current value is passed as the default, so a field the scene leaves out keeps the path
    // it had.
    bgPath = fields.GetString("imgBG", bgPath);
    borderPath = fields.GetString("imgBorder", borderPath);
}

void UIStarholdFramedPart::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStarholdPart::CheckFieldPaths(fields);
    ChildPath::Check<Image>(fields, *GetGameObject(), "imgBG", bgPath, "Image");
    ChildPath::Check<Image>(fields, *GetGameObject(), "imgBorder", borderPath, "Image");
}

void UIStarholdFramedPart::Awake()
{
    // Both references are set before the base Awake runs, so whatever it does already finds the
    // frame.
    imgBG = ChildPath::Find<Image>(*GetGameObject(), bgPath);
    imgBorder = ChildPath::Find<Image>(*GetGameObject(), borderPath);
    UIStarholdPart::Awake();
}

} // namespace Cindral::Hub
