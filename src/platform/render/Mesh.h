#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/Color32.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// A run-time triangle mesh: vertex arrays, one index list per sub-mesh (one material each).
// Triangles are wound so that cross(b - a, c - a) points out of their front face, which is
// clockwise as seen from the front in the left-handed world frame.
class Mesh {
public:
    // One mesh of a combine: its triangles all go into one sub-mesh of the result.
    struct CombineInstance {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 transform{1.0f};
    };

    static constexpr std::size_t kMaxVertices = 1u << 20;

    std::string name;

    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    // A new vertex count keeps the other arrays only when they still match it.
    void SetVertices(std::vector<glm::vec3> value);
    const std::vector<glm::vec3>& Normals() const { return normals; }
    void SetNormals(std::vector<glm::vec3> value);
    const std::vector<glm::vec2>& Uv(int channel) const;
    // Channels 0, 1 and 2 (the third is what UI mesh modifiers fill).
    void SetUv(int channel, std::vector<glm::vec2> value);
    const std::vector<Color32>& Colors32() const { return colors; }
    void SetColors32(std::vector<Color32> value);
    // Grows by one with every SetColors32, so callers can tell how often colours were handed
    // over; a copy of the mesh starts from the original's count.
    std::uint64_t ColorsRevision() const { return colorsRevision; }
    // Changes with every change of the mesh's arrays, and no two changes of any meshes share
    // one: what was drawn from the mesh may be kept while its stamp stays the same.
    std::uint64_t Stamp() const { return stamp; }

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    void SetSubMeshCount(int count);
    const std::vector<std::uint32_t>& Triangles(int subMesh) const;
    // False, with an error, when the list is not whole triangles or names a missing vertex.
    bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh);
    std::size_t VertexCount() const { return vertices.size(); }
    std::size_t TriangleCount() const;

    // Face normals averaged per vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }

    // Marks the mesh as changed often (recorded; the software pipeline treats all meshes alike).
    void MarkDynamic() { dynamic = true; }
    bool IsDynamic() const { return dynamic; }
    void Clear();

    // Replaces this mesh's geometry with the instances, each through its matrix; with
    // mergeSubMeshes every triangle lands in sub-mesh 0, otherwise one sub-mesh per instance.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true);

private:
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv[3];
    std::vector<Color32> colors;
    std::vector<std::vector<std::uint32_t>> subMeshes{1};
    Bounds bounds;
    std::uint64_t colorsRevision = 0;
    std::uint64_t stamp = NextStamp();
    bool dynamic = false;

    static std::uint64_t NextStamp();
};

} // namespace Brasswick::Engine
