/*
 * Writes a label and value pair into two child labels, which are looked up by path on each call
 * and not cached.
 */
#include "hub/UIStarholdForgewrightStat.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

void UIStarholdForgewrightStat::Init(const std::string& label, const std::string& value)
{
    // The two lookups are independent: if one path finds no label, the other text is still set.
    if (Label* shown = TextLabel()) shown->SetText(label);
    if (Label* shown = TextValue()) shown->SetText(value);
}

Label* UIStarholdForgewrightStat::TextLabel() const { return ChildPath::Find<Label>(*GetGameObject(), textLabel); }
Label* UIStarholdForgewrightStat::TextValue() const { return ChildPath::Find<Label>(*GetGameObject(), textValue); }

void UIStarholdForgewrightStat::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The present value is passed as the fallback for a field the scene does not give.
    textLabel = fields.GetString("textLabel", textLabel);
    textValue = fields.GetString("textValue", textValue);
}

void UIStarholdForgewrightStat::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "textLabel", textLabel, "Label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "textValue", textValue, "Label");
}

} // namespace Cindral::Hub
