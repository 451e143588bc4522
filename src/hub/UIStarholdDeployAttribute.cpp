/*
 * Writes one name and value pair into the two labels of a statistics row. Both SetAttribute
 * overloads end in the same labels, which are looked up by path on each call, and a label that
 * isn't found is skipped without affecting the other.
 */
#include "hub/UIStarholdDeployAttribute.h"

#include "data/Attribute.h"
#include "platform/localization/FormatArgument.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/TextFormatter.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

// The pointer stays null until Awake has run, so rectTransform() is of use only after that.
void UIStarholdDeployAttribute::Awake() { rect = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>(); }

Label* UIStarholdDeployAttribute::Name() const { return ChildPath::Find<Label>(*GetGameObject(), namePath); }
Label* UIStarholdDeployAttribute::Value() const { return ChildPath::Find<Label>(*GetGameObject(), valuePath); }

std::string UIStarholdDeployAttribute::NumberText(float value)
{
    return Brasswick::Engine::TextFormatter::Format("{0}", {Brasswick::Engine::FormatArgument(value)});
}

// PERCENT adds the sign without scaling the number: 12.5 becomes "12.5%", and 0.25 becomes
// "0.25%", not "25%".
void UIStarholdDeployAttribute::SetAttribute(const Dungeon::Data::Attribute& attribute, TYPE type)
{
    std::string value = NumberText(attribute.GetValue());
    if (type == TYPE::PERCENT) value += "%";
    if (Label* label = Name()) label->SetText(attribute.ToString());
    if (Label* label = Value()) label->SetText(value);
}

// Only the name is changed in case; the value is shown as given, so an empty value with PERCENT
// shows a lone "%".
void UIStarholdDeployAttribute::SetAttribute(const std::string& name, const std::string& value, TYPE type)
{
    if (Label* label = Name()) label->SetText(Brasswick::Engine::LocalizationManager::ToUpper(name));
    if (Label* label = Value()) label->SetText(type == TYPE::PERCENT ? value + "%" : value);
}

void UIStarholdDeployAttribute::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The scene keys are "name" and "value", though the members are called namePath and valuePath;
    // CheckFieldPaths must use the same keys.
    namePath = fields.GetString("name", namePath);
    valuePath = fields.GetString("value", valuePath);
}

void UIStarholdDeployAttribute::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "name", namePath, "Label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "value", valuePath, "Label");
}

} // namespace Cindral::Hub
