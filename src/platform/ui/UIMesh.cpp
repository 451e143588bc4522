/*
 * Collects triangles into parts whose order preserves the order of the Add calls. Each Add method
 * appends to the part PartFor returns, and Clear passes the vertex buffers to a spare list that
 * PartFor draws from.
 */
#include "platform/ui/UIMesh.h"

namespace Brasswick::Engine {

// Only the last part is compared, so textures A, A, B, A give three parts. Use the returned
// reference at once: adding another part may reallocate the list.
UIMesh::Part& UIMesh::PartFor(const std::shared_ptr<const Texture>& texture)
{
    // Consecutive draws with one texture share a part; order between textures is kept.
    if (parts.empty() || parts.back().texture != texture) {
        Part& part = parts.emplace_back();
        part.texture = texture;
        if (!spare.empty()) {
            part.vertices = std::move(spare.back());
            spare.pop_back();
        }
    }
    return parts.back();
}

void UIMesh::Clear()
{
    for (Part& part : parts) {
        // Clearing keeps the capacity, so the buffer reaches the spare list empty but still
        // allocated.
        part.vertices.clear();
        spare.push_back(std::move(part.vertices));
    }
    parts.clear();
}

void UIMesh::AddQuad(const std::shared_ptr<const Texture>& texture, const UIRect& rect, const glm::vec4& uv,
                     const Color32 (&colors)[4])
{
    const Vertex ll{{rect.x, rect.y}, {uv.x, uv.w}, colors[0]};
    const Vertex ul{{rect.x, rect.y + rect.height}, {uv.x, uv.y}, colors[1]};
    const Vertex ur{{rect.x + rect.width, rect.y + rect.height}, {uv.z, uv.y}, colors[2]};
    const Vertex lr{{rect.x + rect.width, rect.y}, {uv.z, uv.w}, colors[3]};
    auto& v = PartFor(texture).vertices;
    v.insert(v.end(), {ll, ul, ur, ll, ur, lr});
}

void UIMesh::AddQuad(const std::shared_ptr<const Texture>& texture, const UIRect& rect, const glm::vec4& uv,
                     Color32 color)
{
    const Color32 colors[4] = {color, color, color, color};
    AddQuad(texture, rect, uv, colors);
}

void UIMesh::AddTriangle(const std::shared_ptr<const Texture>& texture, const Vertex& a, const Vertex& b,
                         const Vertex& c)
{
    auto& v = PartFor(texture).vertices;
    v.insert(v.end(), {a, b, c});
}

// Relies on three vertices per triangle without sharing; a quad's six count as two.
std::size_t UIMesh::TriangleCount() const
{
    std::size_t count = 0;
    for (const Part& part : parts) count += part.vertices.size() / 3;
    return count;
}

} // namespace Brasswick::Engine
