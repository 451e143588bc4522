/*
 * Adds a visible name and a click to the plain selector item. The base class keeps the record and
 * raises the shared hover event, while this class colours the label and reports the pick through
 * onSelected. The label is looked up by path at each use, and without one the item still hovers
 * and picks.
 */
#include "hub/UIStarholdDeployEntitySelectorItemSimpleText.h"

#include "hub/EntityData.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIFields.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

Label* UIStarholdDeployEntitySelectorItemSimpleText::NameText() const
{
    return ChildPath::Find<Label>(*GetGameObject(), namePath);
}

void UIStarholdDeployEntitySelectorItemSimpleText::Populate(std::shared_ptr<EntityData> shown)
{
    // The base stores the record in data first; shown has been moved from after this, so the name
    // below is read from data.
    UIStarholdDeployEntitySelectorItem::Populate(std::move(shown));
    if (Label* label = NameText()) {
        label->SetText(data ? data->GetName() : std::string());
        label->SetColor(normal);
    }
}

void UIStarholdDeployEntitySelectorItemSimpleText::OnPointerEnter(Brasswick::Engine::PointerEventData& eventData)
{
    // The base call raises the shared hover event; the colour change comes on top of it.
    UIStarholdDeployEntitySelectorItem::OnPointerEnter(eventData);
    if (Label* label = NameText()) label->SetColor(hover);
}

void UIStarholdDeployEntitySelectorItemSimpleText::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (Label* label = NameText()) label->SetColor(normal);
}

void UIStarholdDeployEntitySelectorItemSimpleText::OnPointerClick(Brasswick::Engine::PointerEventData&)
{
    // The selector sets this callback after Populate, so an item used without a selector ignores
    // clicks.
    if (onSelected) onSelected(data);
}

void UIStarholdDeployEntitySelectorItemSimpleText::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    namePath = fields.GetString("nameText", namePath);
    normal = Brasswick::Engine::UIFields::ReadColor(fields, "normal", normal);
    hover = Brasswick::Engine::UIFields::ReadColor(fields, "hover", hover);
}

void UIStarholdDeployEntitySelectorItemSimpleText::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "nameText", namePath, "Label");
}

} // namespace Cindral::Hub
