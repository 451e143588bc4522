#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace Brasswick::Engine {

class Texture;

// A rectangle of a texture drawn as a picture, with its pivot (0..1 of the rectangle) and its
// pixels per world unit.
struct Sprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};  // x, y, width, height in pixels
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // Over the whole texture, pivot in the centre, 100 pixels per unit, unless given.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot,
                                          float pixelsPerUnit);
};

} // namespace Brasswick::Engine
