#pragma once

#include "platform/render/Color32.h"
#include "platform/render/RenderPiece.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class Material;

// Quads built each frame by lines, trails, particles and decals, handed to the pipeline as one
// two-sided piece. The piece points into this buffer: keep it until the frame is built.
class QuadBuffer {
public:
    void Clear();
    bool Empty() const { return indices.empty(); }
    // Corners in order around the quad; `first` colours corners 0 and 1, `second` 2 and 3.
    void Add(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c3, Color32 first,
             Color32 second);
    RenderPiece Piece(DrawList::Kind kind, const Material* material, std::string_view meshName) const;

private:
    std::vector<glm::vec3> vertices;
    std::vector<Color32> colors;
    std::vector<std::uint32_t> indices;
};

} // namespace Brasswick::Engine
