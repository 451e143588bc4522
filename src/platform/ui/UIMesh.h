#pragma once

#include "platform/render/Color32.h"
#include "platform/ui/UIRect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace Brasswick::Engine {

class Texture;

// The triangles a graphic draws, in its object's local space, grouped by texture (null: plain
// colour). Texture coordinates run from the texture's top-left.
class UIMesh {
public:
    struct Vertex {
        glm::vec2 position{0.0f};
        glm::vec2 uv{0.0f};
        Color32 color;
        // The third texture-coordinate set, for mesh modifiers and the shaders that read it.
        glm::vec2 uv3{0.0f};
    };
    struct Part {
        std::shared_ptr<const Texture> texture;
        std::vector<Vertex> vertices;  // three per triangle
    };

    std::vector<Part>& Parts() { return parts; }
    const std::vector<Part>& Parts() const { return parts; }
    Part& PartFor(const std::shared_ptr<const Texture>& texture);
    // uv = u0, v0 (top), u1, v1 (bottom); colours lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const UIRect& rect, const glm::vec4& uv,
                 const Color32 (&colors)[4]);
    void AddQuad(const std::shared_ptr<const Texture>& texture, const UIRect& rect, const glm::vec4& uv, Color32 color);
    void AddTriangle(const std::shared_ptr<const Texture>& texture, const Vertex& a, const Vertex& b, const Vertex& c);
    std::size_t TriangleCount() const;
    // Empties the mesh, keeping its parts' vertex buffers for the parts made after: a mesh
    // refilled every frame with the same shapes allocates nothing.
    void Clear();

private:
    std::vector<Part> parts;
    std::vector<std::vector<Vertex>> spare;
};

} // namespace Brasswick::Engine
