/*
 * Generates simple shapes triangle by triangle. Each shape works out corner positions and an
 * outward direction, and a Builder settles winding, normals and UVs before Finish moves the arrays
 * into a new Mesh. Triangles share no vertices, so every face is flat shaded and a quad takes six
 * vertices.
 */
#include "platform/render/MeshPrimitives.h"

#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

namespace {

// Collects triangles, each turned so that its front faces `outward`.
class Builder {
public:
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& outward)
    {
        // Callers may pass corners in either order. For (0,0,0), (1,0,0), (0,1,0) the cross
        // product is +Z; with outward -Z the dot product is -1, so b and c trade places.
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
        for (const glm::vec3& p : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(p);
            normals.push_back(outward);
            // UVs are projected from position: X and Z for faces that point mostly up or down, X
            // and Y for the others. The 0.5 maps a shape of size 1 onto 0..1; a size of 10 runs
            // from -4.5 to 5.5.
            uv.emplace_back(p.x + 0.5f, (std::abs(outward.y) > 0.5f ? p.z : p.y) + 0.5f);
        }
    }
    // u and v are half edges, so the corners lie at center plus or minus each of them.
    void Quad(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, const glm::vec3& outward)
    {
        Triangle(center - u - v, center + u - v, center + u + v, outward);
        Triangle(center - u - v, center + u + v, center - u + v, outward);
    }
    // Empties the builder, so it is called once, last. Vertices must be set before the triangles,
    // whose indices are checked against them.
    std::shared_ptr<Mesh> Finish(const char* name)
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(0, std::move(uv));
        mesh->SetTriangles(std::move(indices), 0);
        return mesh;
    }

private:
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
};

// Three is the fewest segments that still enclose an area in a full circle.
int ClampSegments(int segments) { return std::clamp(segments, 3, MeshPrimitives::kMaxSegments); }

} // namespace

std::shared_ptr<Mesh> MeshPrimitives::Box(const glm::vec3& size)
{
    const glm::vec3 h = size * 0.5f;
    Builder b;
    const glm::vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    b.Quad(x, y, z, {1, 0, 0});
    b.Quad(-x, y, z, {-1, 0, 0});
    b.Quad(y, x, z, {0, 1, 0});
    b.Quad(-y, x, z, {0, -1, 0});
    b.Quad(z, x, y, {0, 0, 1});
    b.Quad(-z, x, y, {0, 0, -1});
    return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshPrimitives::Quad(const glm::vec2& size)
{
    Builder b;
    b.Quad({0, 0, 0}, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, {0, 0, -1});
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(const glm::vec2& size)
{
    Builder b;
    constexpr int kCells = 10;
    const glm::vec3 half(size.x * 0.5f / kCells, 0, size.y * 0.5f / kCells);
    for (int x = 0; x < kCells; ++x) {
        for (int z = 0; z < kCells; ++z) {
            // half is half a cell, so centres sit at odd multiples of it from the edge: a size of
            // 10 puts them at -4.5, -3.5 and so on up to 4.5.
            const glm::vec3 center(-size.x * 0.5f + (x * 2 + 1) * half.x, 0, -size.y * 0.5f + (z * 2 + 1) * half.z);
            b.Quad(center, {half.x, 0, 0}, {0, 0, half.z}, {0, 1, 0});
        }
    }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments)
{
    segments = ClampSegments(segments);
    Builder b;
    const float h = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = glm::two_pi<float>() * i / segments, a1 = glm::two_pi<float>() * (i + 1) / segments;
        const glm::vec3 p0(std::sin(a0) * radius, 0, std::cos(a0) * radius);
        const glm::vec3 p1(std::sin(a1) * radius, 0, std::cos(a1) * radius);
        // The sum of both edge points aims at the middle of the side panel. With 4 segments the
        // first panel spans +Z to +X and faces (0.707, 0, 0.707).
        const glm::vec3 out = glm::normalize(p0 + p1);
        const glm::vec3 up(0, h, 0);
        b.Triangle(p0 - up, p1 - up, p1 + up, out);
        b.Triangle(p0 - up, p1 + up, p0 + up, out);
        // up is also the centre of the top cap and -up that of the bottom one, so each segment
        // adds one slice to both.
        b.Triangle(up, p0 + up, p1 + up, {0, 1, 0});
        b.Triangle(-up, p0 - up, p1 - up, {0, -1, 0});
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MeshPrimitives::DiscSector(float radius, float angleDegrees, int segments)
{
    segments = ClampSegments(segments);
    const float angle = glm::radians(std::clamp(angleDegrees, 0.0f, 360.0f));
    Builder b;
    for (int i = 0; i < segments; ++i) {
        // The sweep runs from minus half the angle to plus half, with 0 on +Z. 90 degrees in 3
        // segments gives edges at -45, -15, 15 and 45.
        const float a0 = -angle * 0.5f + angle * i / segments, a1 = -angle * 0.5f + angle * (i + 1) / segments;
        b.Triangle({0, 0, 0}, {std::sin(a0) * radius, 0, std::cos(a0) * radius},
                   {std::sin(a1) * radius, 0, std::cos(a1) * radius}, {0, 1, 0});
    }
    return b.Finish("DiscSector");
}

} // namespace Brasswick::Engine
