/*
 * Turns the first AttributeCritical among a buff's modifiers into whole-number text, setting an
 * empty value rather than an unset one when there is none.
 */
#include "data/BuffI2LocBuffCritical.h"

#include "data/Attribute.h"
#include "data/AttributeCritical.h"

#include <cmath>

namespace Cindral::Dungeon::Data {

void BuffI2LocBuffCritical::SetData(const BuffCritical& buff, Brasswick::Localization::I2LocParamValue& param,
                                    std::optional<std::string>& valueUsedForPlural) const
{
    for (const auto& modifier : buff.GetModifiers()) {
        // The cast of a null pointer gives null, so an empty slot is skipped too.
        if (!dynamic_cast<const AttributeCritical*>(modifier.get())) continue;
        Write(param, valueUsedForPlural, NumberText(WholePoints(modifier->GetValue())));
        return;
    }
    Write(param, valueUsedForPlural, std::string());
}

int BuffI2LocBuffCritical::WholePoints(float value)
{
    return std::isfinite(value) ? Attribute::ToInt(value) : 0;
}

} // namespace Cindral::Dungeon::Data
