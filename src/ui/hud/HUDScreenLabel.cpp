/*
 * Loads a label path from the field its subclass names, checks it, and resolves it to a held
 * reference when needed. Awake and ShowText both go through Find, which searches only while that
 * reference is empty.
 */
#include "ui/hud/HUDScreenLabel.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/hud/HUDRequiredPart.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDScreenLabel::LoadFields(const FieldReader& fields) { labelPath = fields.GetString(field, labelPath); }

void HUDScreenLabel::CheckFieldPaths(const FieldReader& fields) const
{
    RequirePart<Label>(fields, *GetGameObject(), field, labelPath, "label");
}

void HUDScreenLabel::Awake() { Find(); }

void HUDScreenLabel::Find()
{
    if (!label) label = ChildPath::Find<Label>(*GetGameObject(), labelPath);
}

void HUDScreenLabel::ShowText(const std::string& text)
{
    Find();
    GetGameObject()->SetActive(true);
    // Without a label the object is still switched on; only the text is skipped.
    if (Label* shown = label.Get()) shown->SetText(text);
}

void HUDScreenLabel::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
