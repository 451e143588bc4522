#pragma once

#include <charconv>
#include <string>

namespace Cindral::Dungeon::Blackbox {

// How stand-in forms write their arguments in their notes: numbers in their shortest form
// ("2", "0.5", "-1"), so a note reads as the call was written.
class StandInText {
public:
    static std::string Number(float value)
    {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, written.ptr);
    }
};

} // namespace Cindral::Dungeon::Blackbox
