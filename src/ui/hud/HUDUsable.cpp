/*
 * Resolves the icon and the cost text from stored child paths each time they are needed, then
 * switches them on or off. Nothing is cached, so a child that is missing at that moment is
 * skipped.
 */
#include "ui/hud/HUDUsable.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

void HUDUsable::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The present value is handed in as the fallback for an absent field.
    imgIco = fields.GetString("imgIco", imgIco);
    txtPACost = fields.GetString("txtPACost", txtPACost);
}

void HUDUsable::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "imgIco", imgIco, "image");
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "txtPACost", txtPACost, "label");
}

GameObject* HUDUsable::Icon() const { return ChildPath::FindObject(*GetGameObject(), imgIco); }

GameObject* HUDUsable::CostText() const { return ChildPath::FindObject(*GetGameObject(), txtPACost); }

// The cost is not written: the mark shows the icon alone.
void HUDUsable::Show(int /*cost*/)
{
    // The cost text is left as it was, so one that Hide switched off stays off after the next
    // Show.
    if (GameObject* icon = Icon()) icon->SetActive(true);
}

void HUDUsable::Hide()
{
    if (GameObject* icon = Icon()) icon->SetActive(false);
    if (GameObject* cost = CostText()) cost->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
