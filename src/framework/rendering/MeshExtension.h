#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Mesh;
class Transform;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {

// Point-in-mesh tests against a mesh's triangles taken into world space.
class MeshExtension {
public:
    // Whether PointInTriangle holds for the point and some triangle of the mesh (every
    // sub-mesh, in index order), its corners taken through the container's transform.
    static bool PointIsWithin(const Engine::Mesh& mesh, const Engine::Transform& container, const glm::vec3& point);
    static bool PointInTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // Whether p1 and p2 lie on the same side of the line through a and b.
    static bool SameSide(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& a, const glm::vec3& b);
};

} // namespace Brasswick::Rendering
