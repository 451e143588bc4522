/*
 * Reads four-component vectors and colours from JSON fields; both public readers go through one
 * checking helper and differ only in whether three numbers are enough. An absent field yields the
 * caller's fallback.
 */
#include "platform/render/RenderFields.h"

#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Brasswick::Engine {

namespace {

glm::vec4 Read(const FieldReader& fields, std::string_view name, glm::vec4 fallback, bool allowThree)
{
    if (!fields.Has(name)) return fallback;
    const auto& value = fields.Json()[std::string(name)];
    if (!value.is_array() || !(value.size() == 4 || (allowThree && value.size() == 3))) {
        fields.Fail(name, allowThree ? "must be an array of 3 or 4 numbers" : "must be an array of 4 numbers");
    }
    // Starting from ones supplies the fourth component when only three numbers are given: the
    // colour [1, 0.5, 0] becomes (1, 0.5, 0, 1), so it is opaque.
    glm::vec4 out(1.0f);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) fields.Fail(name, "must hold finite numbers");
        out[static_cast<int>(i)] = value[i].get<float>();
    }
    return out;
}

} // namespace

glm::vec4 RenderFields::Vec4(const FieldReader& fields, std::string_view name, glm::vec4 fallback)
{
    return Read(fields, name, fallback, false);
}

Color RenderFields::ReadColor(const FieldReader& fields, std::string_view name, Color fallback)
{
    const glm::vec4 v = Read(fields, name, {fallback.r, fallback.g, fallback.b, fallback.a}, true);
    return {v.x, v.y, v.z, v.w};
}

} // namespace Brasswick::Engine
