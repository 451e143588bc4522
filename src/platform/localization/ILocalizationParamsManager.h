#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// A source of global text parameters. When the localisation fills the "{[NAME]}" placeholders
// of a text, it asks every registered source in turn; the first that knows the name gives its
// value, and a name nobody knows is left in place.
class ILocalizationParamsManager {
public:
    virtual ~ILocalizationParamsManager() = default;
    virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;
};

} // namespace Brasswick::Engine
