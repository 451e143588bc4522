#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Brasswick::Engine {
class Archive;
}

namespace Brasswick::Localization {

// One named parameter of a localisable item: "{[Name]}" in the translation becomes Value.
// Either may be null; a null Value removes the placeholder.
class I2LocParamValue {
public:
    std::optional<std::string> Name;
    std::optional<std::string> Value;

    I2LocParamValue() = default;
    I2LocParamValue(std::optional<std::string> name, std::optional<std::string> value)
        : Name(std::move(name)), Value(std::move(value))
    {
    }

    // "Name" and "Value", each written only when set: items authored in content carry them.
    void Serialize(Engine::Archive& archive);
};

} // namespace Brasswick::Localization
