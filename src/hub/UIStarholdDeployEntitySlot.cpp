/*
 * Holds one chosen record, shows its name and turns mouse buttons into requests to its owner.
 * Populate and Clear are the two ways the record changes, and both keep the label in step with it.
 * The slot never picks a new record itself: it reports through onRemoved and onClicked, and the
 * owner answers by calling Populate.
 */
#include "hub/UIStarholdDeployEntitySlot.h"

#include "hub/EntityData.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIFields.h"

#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;
using Button = Brasswick::Engine::PointerEventData::InputButton;

Label* UIStarholdDeployEntitySlot::EntityName() const { return ChildPath::Find<Label>(*GetGameObject(), namePath); }

void UIStarholdDeployEntitySlot::Awake()
{
    if (Label* label = EntityName()) {
        label->SetColor(normal);
        label->SetText("");
    }
}

void UIStarholdDeployEntitySlot::Populate(std::shared_ptr<EntityData> shown)
{
    data = std::move(shown);
    // A null record gives an empty name; the colour is left alone, so a slot filled under the
    // pointer keeps its hover colour.
    if (Label* label = EntityName()) label->SetText(data ? data->GetName() : std::string());
}

void UIStarholdDeployEntitySlot::Clear()
{
    data = nullptr;
    if (Label* label = EntityName()) {
        label->SetColor(normal);
        label->SetText("");
    }
}

void UIStarholdDeployEntitySlot::OnPointerClick(Brasswick::Engine::PointerEventData& eventData)
{
    if (eventData.button == Button::Left) {
        // Clear is virtual, so a derived slot drops its own visuals here too. It runs before the
        // callbacks, which therefore find the slot already empty, and onRemoved comes first so the
        // removal is reported before a new record is asked for.
        Clear();
        if (onRemoved) onRemoved();
        if (onClicked) onClicked(data, this);
    } else if (eventData.button == Button::Right) {
        Clear();
        if (onRemoved) onRemoved();
    }
}

void UIStarholdDeployEntitySlot::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    // An empty slot still lights up but raises no hover event, so listeners are not handed a null
    // record from here.
    if (onHover.Count() > 0 && data) onHover.Invoke(data);
    if (Label* label = EntityName()) label->SetColor(hover);
}

void UIStarholdDeployEntitySlot::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (Label* label = EntityName()) label->SetColor(normal);
}

void UIStarholdDeployEntitySlot::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    namePath = fields.GetString("entityName", namePath);
    normal = Brasswick::Engine::UIFields::ReadColor(fields, "normal", normal);
    hover = Brasswick::Engine::UIFields::ReadColor(fields, "hover", hover);
}

void UIStarholdDeployEntitySlot::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "entityName", namePath, "Label");
}

} // namespace Cindral::Hub
