#pragma once

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

// An axis-aligned rectangle: x, y of its lower-left corner (y up), its width and height.
struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 point) const
    {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    // The common part of both (zero size when they do not meet).
    UIRect Intersect(const UIRect& other) const
    {
        const float x0 = x > other.x ? x : other.x, y0 = y > other.y ? y : other.y;
        const float x1 = Max().x < other.Max().x ? Max().x : other.Max().x;
        const float y1 = Max().y < other.Max().y ? Max().y : other.Max().y;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0.0f, y1 > y0 ? y1 - y0 : 0.0f};
    }
    static UIRect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    friend bool operator==(const UIRect&, const UIRect&) = default;
};

} // namespace Brasswick::Engine
