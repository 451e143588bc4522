/*
 * Gathers quads as four corners, four colours and six indices apiece, and describes them all as
 * one piece. Corners and colours grow in step, so an index fits both arrays.
 */
#include "platform/render/QuadBuffer.h"

namespace Brasswick::Engine {

void QuadBuffer::Clear()
{
    vertices.clear();
    colors.clear();
    indices.clear();
}

void QuadBuffer::Add(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c3,
                     Color32 first, Color32 second)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {c0, c1, c2, c3});
    colors.insert(colors.end(), {first, first, second, second});
    // Two triangles sharing the diagonal from c0 to c2; for the second quad base is 4, giving 4,
    // 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

RenderPiece QuadBuffer::Piece(DrawList::Kind kind, const Material* material, std::string_view meshName) const
{
    RenderPiece piece;
    piece.kind = kind;
    piece.vertices = vertices;
    piece.colors = colors;
    piece.indices = indices;
    piece.material = material;
    piece.meshName = meshName;
    piece.twoSided = true;
    return piece;
}

} // namespace Brasswick::Engine
