#pragma once

#include <string>

namespace Brasswick::Utils {

// Numbers in debug and display texts: the shortest text that reads back to the same value.
class NumberText {
public:
    static std::string Of(int value);
    static std::string Of(float value);
    static std::string Of(double value);
};

} // namespace Brasswick::Utils
