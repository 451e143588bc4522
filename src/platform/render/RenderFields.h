#pragma once

#include "platform/util/Color.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace Brasswick::Engine {

class FieldReader;

// The field kinds drawing components read that the scene's field reader does not.
class RenderFields {
public:
    // [x, y, z, w]; a wrong value fails through the reader (naming file, object and field).
    static glm::vec4 Vec4(const FieldReader& fields, std::string_view name, glm::vec4 fallback);
    // [r, g, b, a] or [r, g, b].
    static Color ReadColor(const FieldReader& fields, std::string_view name, Color fallback);
};

} // namespace Brasswick::Engine
