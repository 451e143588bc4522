/*
 * Steps from a switcher's fields into one nested object and lets the property set read itself from
 * there through ISwitcherProperty; an absent field leaves the set as it was.
 */
#include "framework/switchers/SwitcherFields.h"

#include "framework/switchers/ISwitcherProperty.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Brasswick::Switchers {

void ReadSwitcherProperties(const Engine::FieldReader& fields, std::string_view name, ISwitcherProperty& into)
{
    if (!fields.Has(name)) return;
    const auto& nested = fields.Json().at(std::string(name));
    if (!nested.is_object()) fields.Fail(name, "must be an object of property fields");
    // Names the set for the nested reader, for example "switcher property set 'mobileProperties'".
    std::string context = "switcher property set '";
    context.append(name);
    context += "'";
    into.LoadFields(Engine::FieldReader(nested, std::move(context)));
}

} // namespace Brasswick::Switchers
