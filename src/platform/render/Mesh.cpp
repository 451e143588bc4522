/*
 * Edits a mesh's vertex arrays and index lists and gives the mesh a new stamp with each such
 * change. Vertices go in first, because SetTriangles checks its indices against the current vertex
 * count. The setters for normals, UVs and colours take lists of any length, so readers compare the
 * size with the vertex count before using them. Bounds follow SetVertices, Clear and CombineMeshes
 * by themselves, while normals are derived from the triangles only when RecalculateNormals is
 * called.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <atomic>

namespace Brasswick::Engine {

namespace {

// Uv and Triangles return references, so an out-of-range request needs an empty list that outlives
// the call.
const std::vector<std::uint32_t> kNoTriangles;
const std::vector<glm::vec2> kNoUv;

} // namespace

std::uint64_t Mesh::NextStamp()
{
    // One counter serves all meshes, and being atomic it gives no number twice even when threads
    // change different meshes at once.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Mesh::SetVertices(std::vector<glm::vec3> value)
{
    // Exactly kMaxVertices (1048576) is still accepted. Past it the old geometry and stamp stay as
    // they were.
    if (value.size() > kMaxVertices) {
        Log::Error("Mesh '" + name + "': " + std::to_string(value.size()) + " vertices is over the limit");
        return;
    }
    vertices = std::move(value);
    const std::size_t n = vertices.size();
    if (normals.size() != n) normals.clear();
    for (auto& channel : uv) {
        if (channel.size() != n) channel.clear();
    }
    if (colors.size() != n) colors.clear();
    RecalculateBounds();
    stamp = NextStamp();
}

void Mesh::SetNormals(std::vector<glm::vec3> value)
{
    normals = std::move(value);
    stamp = NextStamp();
}

const std::vector<glm::vec2>& Mesh::Uv(int channel) const
{
    return channel >= 0 && channel < 3 ? uv[channel] : kNoUv;
}

void Mesh::SetUv(int channel, std::vector<glm::vec2> value)
{
    if (channel < 0 || channel >= 3) {
        Log::Error("Mesh '" + name + "': no UV channel " + std::to_string(channel));
        return;
    }
    uv[channel] = std::move(value);
    stamp = NextStamp();
}

void Mesh::SetColors32(std::vector<Color32> value)
{
    colors = std::move(value);
    ++colorsRevision;
    stamp = NextStamp();
}

void Mesh::SetSubMeshCount(int count)
{
    // Lists below the new count are kept, those above it are dropped and added ones start empty. A
    // count of 0 becomes 1, and 300 becomes 256.
    subMeshes.resize(static_cast<std::size_t>(std::clamp(count, 1, 256)));
    stamp = NextStamp();
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const
{
    return subMesh >= 0 && subMesh < SubMeshCount() ? subMeshes[static_cast<std::size_t>(subMesh)] : kNoTriangles;
}

// Every check runs before anything is stored, so a refused list leaves the old triangles and the
// stamp untouched. With 4 vertices the highest index accepted is 3.
bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh)
{
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh '" + name + "': no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh '" + name + "': " + std::to_string(indices.size()) + " indices are not whole triangles");
        return false;
    }
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            Log::Error("Mesh '" + name + "': index " + std::to_string(index) + " names no vertex");
            return false;
        }
    }
    subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
    stamp = NextStamp();
    return true;
}

std::size_t Mesh::TriangleCount() const
{
    std::size_t count = 0;
    for (const auto& list : subMeshes) count += list.size() / 3;
    return count;
}

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), glm::vec3(0.0f));
    for (const auto& list : subMeshes) {
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const glm::vec3& a = vertices[list[i]];
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // large faces pull a shared vertex's normal more than small ones.
            const glm::vec3 face = glm::cross(vertices[list[i + 1]] - a, vertices[list[i + 2]] - a);
            for (std::size_t k = 0; k < 3; ++k) normals[list[i + k]] += face;
        }
    }
    for (auto& n : normals) {
        const float length = glm::length(n);
        // A vertex used by no triangle, or whose faces cancel out, has a zero sum; it gets
        // straight up instead of a division by zero.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    stamp = NextStamp();
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a vertex rather than from zero keeps the origin out of the box when the mesh
    // lies away from it.
    glm::vec3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds.SetMinMax(lo, hi);
}

void Mesh::Clear()
{
    vertices.clear();
    normals.clear();
    for (auto& channel : uv) channel.clear();
    colors.clear();
    // One empty sub-mesh remains, so SetTriangles on sub-mesh 0 works right after a Clear.
    subMeshes.assign(1, {});
    bounds = {};
    stamp = NextStamp();
}

// The result is gathered in local arrays and moved in at the end, so an instance may name this
// very mesh as its source.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes)
{
    std::vector<glm::vec3> outVertices, outNormals;
    std::vector<glm::vec2> outUv[2];
    std::vector<Color32> outColors;
    std::vector<std::vector<std::uint32_t>> outSubMeshes(mergeSubMeshes ? 1 : std::max<std::size_t>(1, instances.size()));
    std::size_t slot = 0;
    for (const CombineInstance& instance : instances) {
        // A skipped instance does not advance slot. Unmerged, three instances with the second one
        // null fill sub-meshes 0 and 1 and leave 2 empty.
        if (!instance.mesh) continue;
        const Mesh& m = *instance.mesh;
        if (outVertices.size() + m.VertexCount() > kMaxVertices) {
            Log::Error("Mesh '" + name + "': the combined mesh is over the vertex limit");
            // Instances gathered before this one are still stored; this one and the rest are left
            // out.
            break;
        }
        const auto base = static_cast<std::uint32_t>(outVertices.size());
        // The inverse transpose keeps normals perpendicular to their surface when the transform
        // scales the axes unequally.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.transform)));
        for (std::size_t i = 0; i < m.VertexCount(); ++i) {
            outVertices.push_back(glm::vec3(instance.transform * glm::vec4(m.vertices[i], 1.0f)));
            // Sources without a matching array add defaults, so each output array keeps one entry
            // per vertex.
            outNormals.push_back(m.normals.size() == m.VertexCount() ? glm::normalize(normalMatrix * m.normals[i])
                                                                      : glm::vec3(0.0f, 1.0f, 0.0f));
            for (int c = 0; c < 2; ++c) {
                outUv[c].push_back(m.uv[c].size() == m.VertexCount() ? m.uv[c][i] : glm::vec2(0.0f));
            }
            outColors.push_back(m.colors.size() == m.VertexCount() ? m.colors[i] : Color32{});
        }
        auto& target = outSubMeshes[mergeSubMeshes ? 0 : slot];
        for (const auto& list : m.subMeshes) {
            // Source indices count from their own mesh's first vertex. After a first mesh of 4
            // vertices, index 2 of the second becomes 6.
            for (std::uint32_t index : list) target.push_back(base + index);
        }
        ++slot;
    }
    vertices = std::move(outVertices);
    normals = std::move(outNormals);
    uv[0] = std::move(outUv[0]);
    uv[1] = std::move(outUv[1]);
    // The third channel is not gathered, and its old contents would not belong to the new
    // vertices.
    uv[2].clear();
    colors = std::move(outColors);
    subMeshes = std::move(outSubMeshes);
    RecalculateBounds();
    stamp = NextStamp();
}

} // namespace Brasswick::Engine
