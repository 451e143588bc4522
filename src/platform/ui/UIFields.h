#pragma once

#include "platform/util/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <initializer_list>
#include <span>
#include <string_view>

namespace Brasswick::Engine {

class FieldReader;

// Field kinds the widgets read beyond the scene's reader; wrong values fail through the
// reader, naming file, object, component and field.
class UIFields {
public:
    // [x, y].
    static glm::vec2 Vec2(const FieldReader& fields, std::string_view name, glm::vec2 fallback);
    // [left, right, top, bottom].
    static glm::vec4 Padding(const FieldReader& fields, std::string_view name, glm::vec4 fallback);
    // [r, g, b, a], [r, g, b] or "#RRGGBB[AA]".
    static Color ReadColor(const FieldReader& fields, std::string_view name, Color fallback);
    // One of `names` (its index), or the fallback when missing.
    static int Enum(const FieldReader& fields, std::string_view name, std::initializer_list<std::string_view> names,
                    int fallback);
    static int Enum(const FieldReader& fields, std::string_view name, std::span<const std::string_view> names,
                    int fallback);
    // "#RRGGBB" or "#RRGGBBAA"; false for anything else.
    static bool ParseHexColor(std::string_view text, Color& out);
};

} // namespace Brasswick::Engine
