/*
 * Bakes a mesh into a flat list of world-space triangles and answers the shape queries by scanning
 * it. BuildShape refills the list when Refresh finds the transform or the shape changed, so the
 * queries rely on a Refresh before them, and their cost grows with the triangle count. An empty
 * list gives no hit, no overlap and the query point itself as the closest point.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/Obb.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace Brasswick::Engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> value)
{
    mesh = std::move(value);
    // Marks the shape dirty even for the same pointer, which is how a mesh edited in place gets
    // picked up.
    ShapeChanged();
}

void MeshCollider::OnEnable()
{
    // Done before the base call, so the collider already has its mesh when it joins the world.
    // Once it holds a mesh, later enables do not consult the filter.
    if (!mesh) {
        if (auto* filter = GetGameObject()->GetComponent<MeshFilter>()) SetSharedMesh(filter->SharedMesh());
    }
    Collider::OnEnable();
}

bool MeshCollider::RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                float& distance, glm::vec3& normal) const
{
    bool hit = false;
    // Shrinks with each hit, so later triangles are cast against the nearest distance found so
    // far.
    float best = maxDistance;
    for (const Triangle& triangle : triangles) {
        float t;
        glm::vec3 n;
        // Strictly nearer: of two triangles at one distance the first listed wins.
        if (triangle.Raycast(origin, direction, best, t, n) && (!hit || t < best)) {
            hit = true;
            best = t;
            normal = n;
        }
    }
    if (hit) distance = best;
    return hit;
}

glm::vec3 MeshCollider::ClosestPointShape(const glm::vec3& point) const
{
    glm::vec3 best = point;
    // Starts at infinity so that the first triangle replaces the fallback. Squared lengths sort
    // like lengths and need no root.
    float bestSquared = std::numeric_limits<float>::infinity();
    for (const Triangle& triangle : triangles) {
        const glm::vec3 p = triangle.ClosestPoint(point);
        const glm::vec3 offset = p - point;
        const float squared = glm::dot(offset, offset);
        if (squared < bestSquared) {
            bestSquared = squared;
            best = p;
        }
    }
    return best;
}

// Tests the surface, not a volume: a box wholly inside a closed mesh touches no triangle and does
// not overlap.
bool MeshCollider::OverlapsBoxShape(const Obb& box) const
{
    for (const Triangle& triangle : triangles) {
        const std::array<glm::vec3, 3> points{triangle.a, triangle.b, triangle.c};
        const std::array<glm::vec3, 3> edges{triangle.b - triangle.a, triangle.c - triangle.b, triangle.a - triangle.c};
        // The face normal is not unit length. For a triangle with no area it is about zero, and
        // the box test then skips it as an axis.
        const std::array<glm::vec3, 1> faces{glm::cross(edges[0], edges[1])};
        if (box.Overlaps(points, edges, faces)) return true;
    }
    return false;
}

Bounds MeshCollider::BuildShape(const glm::mat4& localToWorld)
{
    triangles.clear();
    // Without usable triangles the bounds are a box of no size at the object's origin.
    Bounds result{glm::vec3(localToWorld[3]), glm::vec3(0.0f)};
    if (!mesh) return result;
    const std::vector<glm::vec3>& vertices = mesh->Vertices();
    std::vector<glm::vec3> world(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) world[i] = glm::vec3(localToWorld * glm::vec4(vertices[i], 1.0f));
    // Inverted at the start so that the first corner sets both ends. Vertices that no triangle
    // uses do not widen the bounds.
    glm::vec3 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
        const std::vector<std::uint32_t>& indices = mesh->Triangles(sub);
        // Leftover indices that make no full triangle are dropped: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Mesh::SetTriangles checks the indices; stay safe against a mesh changed since.
            if (indices[i] >= world.size() || indices[i + 1] >= world.size() || indices[i + 2] >= world.size()) continue;
            const Triangle triangle{world[indices[i]], world[indices[i + 1]], world[indices[i + 2]]};
            triangles.push_back(triangle);
            for (const glm::vec3& p : {triangle.a, triangle.b, triangle.c}) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
        }
    }
    if (!triangles.empty()) result.SetMinMax(low, high);
    return result;
}

} // namespace Brasswick::Engine
