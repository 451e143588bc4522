/*
 * Writes a text into a label found by its child path and switches the label's owner object on and
 * off. The path comes in with LoadFields, Awake looks the label up once, and SetName looks again
 * while the reference is still empty.
 */
#include "ui/hud/HUDEntityName.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDEntityName::LoadFields(const FieldReader& fields) { namePath = fields.GetString("txtName", namePath); }

void HUDEntityName::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtName", namePath, "label");
}

void HUDEntityName::Awake()
{
    txtName = ChildPath::Find<Label>(*GetGameObject(), namePath);
    if (!txtName) Log::Warning("[HUDEntityName] '" + GetGameObject()->Name() + "' has no txtName: no name is written");
}

void HUDEntityName::Show() { GetGameObject()->SetActive(true); }

void HUDEntityName::Hide() { GetGameObject()->SetActive(false); }

void HUDEntityName::SetName(const std::string& text)
{
    // A label made under an inactive parent is named before its Awake has run.
    if (!txtName) txtName = ChildPath::Find<Label>(*GetGameObject(), namePath);
    // With no label even now the text is dropped, not kept for a later try.
    if (Label* label = txtName.Get()) label->SetText(text);
}

} // namespace Cindral::Dungeon::UI
