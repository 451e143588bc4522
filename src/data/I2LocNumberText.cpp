/*
 * Integers go through NumberText and reals through TextFormatter; the float overload of Int
 * converts first, then joins the integer path.
 */
#include "data/I2LocNumberText.h"

#include "data/Attribute.h"
#include "framework/Utils/NumberText.h"
#include "platform/localization/TextFormatter.h"

namespace Cindral::Dungeon::Data {

std::string I2LocNumberText::Int(int value)
{
    return Brasswick::Utils::NumberText::Of(value);
}

std::string I2LocNumberText::Int(float value)
{
    return Int(Attribute::ToInt(value));
}

std::string I2LocNumberText::Real(float value)
{
    return Brasswick::Engine::TextFormatter::Format("{0}", {Brasswick::Engine::FormatArgument(value)});
}

std::string I2LocNumberText::Range(const Brasswick::Utils::ValueRangeInt& range)
{
    return range.GetText();
}

std::string I2LocNumberText::Range(const Brasswick::Utils::ValueRangeFloat& range)
{
    // A Min equal to or above Max prints Min alone, so 5 to 3 gives "5", while 2.5 to 4 gives
    // "2.5-4".
    return range.Min() >= range.Max() ? Real(range.Min()) : Real(range.Min()) + "-" + Real(range.Max());
}

} // namespace Cindral::Dungeon::Data
