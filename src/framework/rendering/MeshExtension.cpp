/*
 * Tests a point against a mesh one triangle at a time, stopping at the first that holds it. Each
 * triangle test is built from three same-side tests, one per edge.
 */
#include "framework/rendering/MeshExtension.h"

#include "platform/render/Mesh.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Brasswick::Rendering {

bool MeshExtension::SameSide(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 edge = b - a;
    // Cross products pointing the same way give a positive dot product. For the edge (0,0,0) to
    // (1,0,0), points at y 1 and 2 give 2, while y 1 and -1 give -1. Zero counts as the same side,
    // so points on an edge are in.
    return glm::dot(glm::cross(edge, p1 - a), glm::cross(edge, p2 - a)) >= 0.0f;
}

bool MeshExtension::PointInTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    return SameSide(p, a, b, c) && SameSide(p, b, a, c) && SameSide(p, c, a, b);
}

bool MeshExtension::PointIsWithin(const Engine::Mesh& mesh, const Engine::Transform& container, const glm::vec3& point)
{
    const auto& vertices = mesh.Vertices();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const auto& indices = mesh.Triangles(subMesh);
        // Adding to i rather than subtracting from the size keeps an empty list from wrapping
        // round. With 7 indices, i takes 0 and 3 and the odd one is left out.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Mesh::SetTriangles keeps indices in range; a mesh whose vertices shrank since is checked here.
            if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) continue;
            const glm::vec3 a = container.TransformPoint(vertices[indices[i]]);
            const glm::vec3 b = container.TransformPoint(vertices[indices[i + 1]]);
            const glm::vec3 c = container.TransformPoint(vertices[indices[i + 2]]);
            if (PointInTriangle(point, a, b, c)) return true;
        }
    }
    return false;
}

} // namespace Brasswick::Rendering
