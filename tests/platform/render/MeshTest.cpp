/*
 * Checks mesh building on the CPU: the winding of the primitives, combining through matrices, and
 * the refusal of bad index lists. Meshes are made directly, without a scene or an application, and
 * their arrays are read back after each operation. Submeshes share one vertex array, which is why
 * combined indices have to be shifted.
 */
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

using namespace Brasswick::Engine;

TEST(Mesh, PrimitivesFaceOutwardWithTheirNormals)
{
    const std::shared_ptr<Mesh> shapes[] = {MeshPrimitives::Box({1, 2, 3}), MeshPrimitives::Cylinder(0.5f, 2, 12),
                                            MeshPrimitives::Plane({4, 4}), MeshPrimitives::Quad({1, 1}),
                                            MeshPrimitives::DiscSector(1, 90, 8)};
    for (const auto& mesh : shapes) {
        const auto& v = mesh->Vertices();
        const auto& t = mesh->Triangles(0);
        ASSERT_FALSE(t.empty()) << mesh->name;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The cross product of two edges gives the side the winding faces. A positive dot
            // product with the first corner's normal means that winding and normals agree, which
            // back-face culling and lighting both rely on.
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            EXPECT_GT(glm::dot(face, mesh->Normals()[t[i]]), 0.0f) << mesh->name << " triangle " << i / 3;
        }
    }
    EXPECT_EQ(MeshPrimitives::Box({1, 2, 3})->GetBounds().Size(), glm::vec3(1, 2, 3));
    EXPECT_EQ(MeshPrimitives::Quad({1, 1})->Normals()[0], glm::vec3(0, 0, -1));
}

TEST(Mesh, CombinesThroughEachMatrixAndRecalculatesNormals)
{
    auto box = MeshPrimitives::Box({1, 1, 1});
    auto quad = MeshPrimitives::Quad({1, 1});
    Mesh combined;
    // The final false keeps one submesh per source instead of merging them.
    combined.CombineMeshes({{box, glm::translate(glm::mat4(1.0f), {10, 0, 0})},
                            {quad, glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0, 1, 0})}},
                           false);
    EXPECT_EQ(combined.VertexCount(), box->VertexCount() + quad->VertexCount());
    EXPECT_EQ(combined.SubMeshCount(), 2);
    EXPECT_EQ(combined.Triangles(1).size(), 6u);
    // The quad's vertices follow the box's, so its first index 0 becomes the box's vertex count.
    EXPECT_EQ(combined.Triangles(1)[0], box->VertexCount());
    // The unit box reaches 0.5 from its centre, which the matrix moves to x = 10.
    EXPECT_NEAR(combined.GetBounds().Max().x, 10.5f, 1e-5f);
    // The quad faced -Z; turned 90 degrees about Y it faces -X.
    combined.RecalculateNormals();
    const glm::vec3 n = combined.Normals()[box->VertexCount()];
    EXPECT_NEAR(n.x, -1.0f, 1e-5f);

    Mesh merged;
    merged.CombineMeshes({{box, glm::mat4(1.0f)}, {quad, glm::mat4(1.0f)}});
    EXPECT_EQ(merged.SubMeshCount(), 1);
    // Twelve triangles of the box and two of the quad end up in a single submesh.
    EXPECT_EQ(merged.TriangleCount(), 14u);
}

TEST(Mesh, RefusesBrokenIndexListsAndKeepsArraysConsistent)
{
    LogCapture log;
    Mesh mesh;
    mesh.name = "Probe";
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetColors32({{}, {}, {}});
    // Three refusals, each logging one error with the mesh's name: a count that is not a multiple
    // of three, index 3 with only vertices 0 to 2, and submesh 4 on a mesh that has none yet. The
    // valid list after them adds no error.
    EXPECT_FALSE(mesh.SetTriangles({0, 1}, 0));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}, 0));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 4));
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
    EXPECT_EQ(log.Count(LogType::Error, {"Probe"}), 3);
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh.Colors32().empty());  // no longer one per vertex
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0u);
    EXPECT_EQ(mesh.TriangleCount(), 0u);
}
