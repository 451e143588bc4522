/*
 * Reads the child path of the amount's label, checks it, and looks the label up on waking. Refresh
 * switches the object off without reading the buff, so the refresh HUDBuff makes on adding already
 * hides it.
 */
#include "ui/hud/HUDBuffIconShield.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDBuffIconShield::LoadFields(const FieldReader& fields)
{
    amountPath = fields.GetString("txtShieldAmount", amountPath);
}

void HUDBuffIconShield::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtShieldAmount", amountPath, "label");
}

void HUDBuffIconShield::Awake() { txtShieldAmount = ChildPath::Find<Label>(*GetGameObject(), amountPath); }

void HUDBuffIconShield::Refresh() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
