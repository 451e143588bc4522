#pragma once

#include "framework/Utils/ValueRange.h"

#include <string>

namespace Cindral::Dungeon::Data {

// The number texts that skill and equipment descriptions and skill stat rows put in their
// placeholders: no sign but "-", no unit, no grouping.
class I2LocNumberText {
public:
    static std::string Int(int value);
    // A real truncated toward zero (2.9 gives "2", -2.9 gives "-2").
    static std::string Int(float value);
    // The shortest form, with the current language's decimal separator (10 gives "10", 2.5
    // gives "2.5").
    static std::string Real(float value);
    // "3-5", or the one number when both ends are equal.
    static std::string Range(const Brasswick::Utils::ValueRangeInt& range);
    static std::string Range(const Brasswick::Utils::ValueRangeFloat& range);
};

} // namespace Cindral::Dungeon::Data
