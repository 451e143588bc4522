/*
 * Turns numbers into text through std::to_chars, which ignores the locale, so the decimal mark is
 * a point everywhere.
 */
#include "framework/Utils/NumberText.h"

#include <array>
#include <charconv>

namespace Brasswick::Utils {

namespace {
template <class T>
std::string Shortest(T value)
{
    // 64 characters exceed the longest shortest-form double, so the conversion cannot run out of
    // room. Large values may come out in scientific form: 100000.0f gives "1e+05".
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
} // namespace

std::string NumberText::Of(int value) { return Shortest(value); }
// Kept apart from double: 0.1f gives "0.1", but widened first it would give "0.10000000149011612".
std::string NumberText::Of(float value) { return Shortest(value); }
std::string NumberText::Of(double value) { return Shortest(value); }

} // namespace Brasswick::Utils
