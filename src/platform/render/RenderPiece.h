#pragma once

#include "platform/render/Color32.h"
#include "platform/render/DrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Brasswick::Engine {

class Material;
class Texture;

// One batch of triangles a renderer hands the frame pipeline: vertices in its local space
// (or, for screen-space lines, pixels with z = 0), optional colours per vertex, an index list
// and the material that draws them; optionally a texture and a uv per vertex (from the
// texture's top-left), which the texture's alpha cuts out. The spans and names stay valid
// until the frame is built.
struct RenderPiece {
    DrawList::Kind kind = DrawList::Kind::Mesh;
    std::span<const glm::vec3> vertices;
    std::span<const Color32> colors;
    std::span<const std::uint32_t> indices;
    std::span<const glm::vec2> uvs;  // one per vertex, or empty: no texture coordinates
    std::shared_ptr<const Texture> texture;  // null: plain colour
    glm::mat4 localToWorld{1.0f};
    const Material* material = nullptr;
    std::string_view meshName;
    std::string_view text;  // a text in the world: what it shows, for the record
    // Non-zero: changes whenever what the spans show changes (the mesh's stamp), so that the
    // frame pipeline may keep the piece's triangles while it and the rest of its inputs stay
    // the same; zero: made anew every frame.
    std::uint64_t geometryStamp = 0;
    bool twoSided = false;
    bool screenSpace = false;
};

} // namespace Brasswick::Engine
