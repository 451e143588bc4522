#pragma once

#include "platform/util/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Brasswick::Engine {

// One argument of composite formatting ("{0}", "{1:D2}"): nothing, a flag, an integer, a
// single- or double-precision real, a text or a date. Texts are inserted as they are.
class FormatArgument {
public:
    struct Single {
        float value;
    };
    using Value = std::variant<std::monostate, bool, std::int64_t, Single, double, std::string, DateTime>;

    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(bool value) : value(value) {}
    FormatArgument(int value) : value(static_cast<std::int64_t>(value)) {}
    FormatArgument(long value) : value(static_cast<std::int64_t>(value)) {}
    FormatArgument(long long value) : value(static_cast<std::int64_t>(value)) {}
    FormatArgument(unsigned value) : value(static_cast<std::int64_t>(value)) {}
    // Counts (std::size_t) too; beyond the largest signed value they read as that value.
    FormatArgument(unsigned long value) : value(Clamped(value)) {}
    FormatArgument(unsigned long long value) : value(Clamped(value)) {}
    FormatArgument(float value) : value(Single{value}) {}
    FormatArgument(double value) : value(value) {}
    FormatArgument(const char* text) : value(std::string(text ? text : "")) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(DateTime date) : value(date) {}

    const Value& Get() const { return value; }
    // The whole number this argument stands for, for plural choice: an integer, or a text
    // holding only an optionally signed run of digits. False otherwise.
    bool TryGetWholeNumber(std::int64_t& out) const;

private:
    template <typename Unsigned>
    static std::int64_t Clamped(Unsigned value)
    {
        return value > static_cast<Unsigned>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(value);
    }

    Value value;
};

} // namespace Brasswick::Engine
