#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace Brasswick::Engine {

class Mesh;

// The built-in shapes content models may name. All are centred on the origin, Y up.
class MeshPrimitives {
public:
    static constexpr int kMaxSegments = 256;

    static std::shared_ptr<Mesh> Box(const glm::vec3& size);
    // Faces -Z (towards a camera behind it looking along +Z), in the XY plane.
    static std::shared_ptr<Mesh> Quad(const glm::vec2& size);
    // Faces +Y, in the XZ plane, in 10 x 10 cells.
    static std::shared_ptr<Mesh> Plane(const glm::vec2& size);
    // Upright along Y, with caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments);
    // A flat fan in the XZ plane facing +Y, centred on +Z, `angleDegrees` wide (0..360].
    static std::shared_ptr<Mesh> DiscSector(float radius, float angleDegrees, int segments);
};

} // namespace Brasswick::Engine
