#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <vector>

namespace Cindral::Shapes {

// The mesh data of one build of a shape: per-vertex positions, RGBA colours and two sets of
// texture coordinates (all zero at first), and three vertex indices per triangle.
struct ShapeGeometry {
    ShapeGeometry() = default;
    ShapeGeometry(std::size_t vertexCount, std::size_t indexCount)
        : vertices(vertexCount, glm::vec3(0.0f)), colors(vertexCount, glm::vec4(0.0f)), uvs(vertexCount, glm::vec2(0.0f)),
          uvs2(vertexCount, glm::vec2(0.0f)), triangles(indexCount, 0)
    {
    }

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec2> uvs2;
    std::vector<int> triangles;
};

} // namespace Cindral::Shapes
