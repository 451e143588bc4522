#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Triangle.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {

class Mesh;

// The triangles of a run-time mesh (every sub-mesh), both faces solid. Without a mesh of its
// own it takes its object's MeshFilter mesh when enabled. A mesh edited in place is seen after
// SetSharedMesh is called again. Content field: isTrigger.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> value);
    std::size_t TriangleCount() const { Refresh(); return triangles.size(); }

    bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                      glm::vec3& normal) const override;
    glm::vec3 ClosestPointShape(const glm::vec3& point) const override;
    bool OverlapsBoxShape(const Obb& box) const override;

protected:
    void OnEnable() override;
    Bounds BuildShape(const glm::mat4& localToWorld) override;

private:
    std::shared_ptr<const Mesh> mesh;
    std::vector<Triangle> triangles;
};

} // namespace Brasswick::Engine
