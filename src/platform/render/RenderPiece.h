#pragma once

#include "platform/render/Color32.h"
#include "platform/render/DrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Brasswick::Engine {

class Material;
class Texture;

// One batch of triangles a renderer hands the frame pipeline: vertices in its local space
// (or, for screen-space lines, pixels with z = 0), optional colours per vertex, an index list
// and the material that draws them; optionally a texture and a uv per vertex (from the
// texture's top-left), which the texture's alpha cuts out. The spans stay valid until the
// frame is built.
struct RenderPiece {
    DrawList::Kind kind = DrawList::Kind::Mesh;
    std::span<const glm::vec3> vertices;
    std::span<const Color32> colors;
    std::span<const std::uint32_t> indices;
    std::span<const glm::vec2> uvs;  // one per vertex, or empty: no texture coordinates
    std::shared_ptr<const Texture> texture;  // null: plain colour
    glm::mat4 localToWorld{1.0f};
    const Material* material = nullptr;
    std::string meshName;
    std::string text;  // a text in the world: what it shows, for the record
    bool twoSided = false;
    bool screenSpace = false;
};

} // namespace Brasswick::Engine
