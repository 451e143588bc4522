#pragma once

#include "platform/util/Color.h"

#include <glm/vec4.hpp>

#include <string>

namespace Brasswick::Engine {

// One value a placed decal can override in its projection's material: a display name, the
// shader property it writes and its value. Only enabled entries reach the drawn material.
struct DecalProperty {
    enum class Kind { Color, HdrColor, Float, Vector };

    std::string name;
    std::string id;
    Kind kind = Kind::Color;
    Color color{1, 1, 1, 1};
    float value = 0.0f;  // the float, or the intensity of an HDR colour
    glm::vec4 vector{0.0f};
    bool enabled = false;

    static DecalProperty MakeColor(std::string name, std::string id, const Color& color);
    static DecalProperty MakeHdrColor(std::string name, std::string id, const Color& color, float intensity);
    static DecalProperty MakeFloat(std::string name, std::string id, float value);
    static DecalProperty MakeVector(std::string name, std::string id, const glm::vec4& vector);
};

} // namespace Brasswick::Engine
