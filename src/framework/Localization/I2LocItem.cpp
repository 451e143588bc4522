/*
 * Stores a term, its parameters and a plural value, and hands them out by copy for translation.
 */
#include "framework/Localization/I2LocItem.h"

namespace Brasswick::Localization {

I2LocItem::I2LocItem(std::string term, std::optional<std::vector<I2LocParamValue>> termParams)
    : term(std::move(term)), termParams(std::move(termParams))
{
}

// The linked object is ignored, since this item's text depends only on its stored values.
void I2LocItem::Initialize(const std::any& /*linkedObject*/) {}

std::string I2LocItem::GetTerm() const
{
    return term;
}

std::vector<I2LocParamValue> I2LocItem::GetParams() const
{
    // Callers cannot tell a null list from an empty one; both mean no parameters.
    return termParams ? *termParams : std::vector<I2LocParamValue>{};
}

std::optional<std::string> I2LocItem::ValueUseForPlural() const
{
    return valueUsedForPlural;
}

void I2LocItem::ValueUseForPlural(std::optional<std::string> value)
{
    valueUsedForPlural = std::move(value);
}

} // namespace Brasswick::Localization
