#pragma once

#include "platform/util/Color.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Brasswick::Engine {

// Values every shader can read by name ("CAMERA_ZOOM", "CindralPrimaryColor"). The drawn
// pipeline reads the colours materials take (and their intensities, as the shader table
// names them); each frame's draw list records them all.
class ShaderGlobals {
public:
    using Value = std::variant<float, Color, glm::vec4>;

    static void SetGlobalFloat(std::string name, float value)
    {
        values[std::move(name)] = value;
        ++revision;
    }
    static void SetGlobalColor(std::string name, const Color& value)
    {
        values[std::move(name)] = value;
        ++revision;
    }
    static void SetGlobalVector(std::string name, const glm::vec4& value)
    {
        values[std::move(name)] = value;
        ++revision;
    }
    // Zero when unset or of another kind.
    static float GetGlobalFloat(std::string_view name);
    static Color GetGlobalColor(std::string_view name);
    static glm::vec4 GetGlobalVector(std::string_view name);
    static const std::map<std::string, Value, std::less<>>& All() { return values; }
    static void Reset()
    {
        values.clear();
        ++revision;
    }
    // Grows with every change of the values: a copy of them made at one revision is still
    // theirs while it stays the same.
    static std::uint64_t Revision() { return revision; }

private:
    static inline std::map<std::string, Value, std::less<>> values;
    static inline std::uint64_t revision = 0;
};

} // namespace Brasswick::Engine
