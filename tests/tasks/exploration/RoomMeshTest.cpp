/*
 * Checks the floor, border and wall meshes of a room against corners worked out by hand from small
 * lists of grid cells. Each test makes a scene object with a mesh filter, calls Create with the
 * cells, then compares the component's own arrays with the expected quads and the filter's mesh
 * with those arrays. Arrays can be sized for more quads than are drawn, so the helpers take both
 * counts and require zeros in the unused vertices, normals and indices. The last two tests cover a
 * repeated cell, an empty list and an object without a mesh filter.
 */
#include "support/LogCapture.h"

#include "platform/scene/SceneTestSupport.h"

#include "platform/core/Application.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/RoomMeshArea.h"
#include "tasks/exploration/RoomMeshBorders.h"
#include "tasks/exploration/RoomMeshWalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Cells = std::vector<glm::vec2>;

// A cell (x, y) covers the unit square from x to x + 1 and, with its second number taken as z,
// from y to y + 1.
const Cells kOne{{0, 0}};
// The shared edge at x = 1 is closed, which leaves three open sides on each cell and six in all.
const Cells kTwo{{0, 0}, {1, 0}};
// The absent cell (1, 1) makes the one inner corner, at x = 1, z = 1. The order of the cells
// matters, since quads are expected cell by cell.
const Cells kL{{0, 0}, {1, 0}, {0, 1}};

// One drawn quad: its corners q0..q3 and the normal or second UVs all four share or carry.
struct Quad {
    // q0 to q1 is one edge and q2 to q3 the opposite one, running the same way. Borders and walls
    // have q0 and q1 on the cell's side, and q2 and q3 on the outer edge or the top.
    glm::vec3 q[4];
    glm::vec3 normal{0.0f};
    // Compared for the floor alone; the border and wall cases leave it at zero.
    glm::vec2 uv2[4]{};
};

::testing::AssertionResult Near(glm::vec3 a, glm::vec3 b)
{
    // Each component may be off by less than 1e-5, because sums with 0.1 or 0.2 are not exact in
    // floats.
    if (glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// The quads' indices 4k, 4k+2, 4k+1, 4k+2, 4k+3, 4k+1 for the drawn ones, zero past them.
void ExpectIndices(const std::vector<std::uint32_t>& triangles, std::size_t drawn, std::size_t sized)
{
    // A wrong size has to end the helper here, or the slices below would run past the end of the
    // array.
    ASSERT_EQ(triangles.size(), 6 * sized);
    for (std::size_t k = 0; k < sized; ++k) {
        const std::vector<std::uint32_t> got(triangles.begin() + 6 * k, triangles.begin() + 6 * k + 6);
        // Four vertices per quad, so quad 1 starts at vertex 4 and its indices are 4, 6, 5, 6, 7,
        // 5.
        const auto b = static_cast<std::uint32_t>(4 * k);
        const std::vector<std::uint32_t> want =
            k < drawn ? std::vector<std::uint32_t>{b, b + 2, b + 1, b + 2, b + 3, b + 1} : std::vector<std::uint32_t>(6, 0);
        EXPECT_EQ(got, want) << "quad " << k;
    }
}

// Counts entries, not quads: callers pass four times the quads drawn. When everything sized is
// drawn, the loop has nothing to check.
template <class T>
void ExpectZeroPast(const std::vector<T>& values, std::size_t from)
{
    for (std::size_t i = from; i < values.size(); ++i) EXPECT_EQ(values[i], T(0.0f)) << "entry " << i;
}

class RoomMeshTest : public ::testing::Test {
protected:
    // The filter must be on the object before Create is called, as a part without one builds
    // nothing. The scene's object holds the component, so the tests never delete the pointer.
    template <class T>
    T* Make(const char* name)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Engine::MeshFilter>();
        object->AddComponent<Engine::MeshRenderer>();
        return object->AddComponent<T>();
    }

    // What the mesh filter got is what the component built; every vertex white.
    template <class T>
    void ExpectHandedOver(const T& part, const char* name)
    {
        const auto& mesh = part.GetGameObject()->template GetComponent<Engine::MeshFilter>()->SharedMesh();
        ASSERT_NE(mesh, nullptr);
        // The filter must hold the very mesh the component keeps, not an equal one.
        EXPECT_EQ(mesh, part.meshArea);
        EXPECT_EQ(mesh->name, name);
        EXPECT_EQ(mesh->Vertices(), part.vertices);
        EXPECT_EQ(mesh->Triangles(0), part.triangles);
        EXPECT_EQ(mesh->Normals(), part.normals);
        ASSERT_EQ(mesh->Colors32().size(), part.vertices.size());
        for (const auto& colour : mesh->Colors32()) EXPECT_EQ(colour, Engine::Color32{});
    }

    // The drawn quads in order, then zero entries up to the sized count.
    template <class T>
    void ExpectQuads(const T& part, const std::vector<Quad>& quads, std::size_t sized, bool withUv2)
    {
        // These stop the helper before the loops index past a short array; the calling test still
        // goes on.
        ASSERT_EQ(part.vertices.size(), 4 * sized);
        ASSERT_EQ(part.normals.size(), 4 * sized);
        ASSERT_EQ(part.uv.size(), 4 * sized);
        const glm::vec2 plain[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (std::size_t k = 0; k < quads.size(); ++k) {
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_TRUE(Near(part.vertices[4 * k + i], quads[k].q[i])) << "quad " << k << " q" << i;
                EXPECT_TRUE(Near(part.normals[4 * k + i], quads[k].normal)) << "quad " << k << " normal " << i;
                EXPECT_EQ(part.uv[4 * k + i], plain[i]) << "quad " << k << " uv " << i;
                // Lets the helper compile for a part type that has no uv2 member.
                if constexpr (requires { part.uv2; }) {
                    if (withUv2) {
                        // Compared exactly, since 0, 0.5 and 1 have exact float values.
                        EXPECT_EQ(part.uv2[4 * k + i], quads[k].uv2[i]) << "quad " << k << " uv2 " << i;
                    }
                }
            }
        }
        ExpectIndices(part.triangles, quads.size(), sized);
        ExpectZeroPast(part.vertices, 4 * quads.size());
        ExpectZeroPast(part.normals, 4 * quads.size());
    }

    Engine::Application app{SceneTests::ContentDir()};
    // Initialised from app, so it has to stay declared after it.
    Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
};

constexpr glm::vec3 kDown{0, -1, 0};

TEST_F(RoomMeshTest, TheFloorDrawsOneQuadPerCellAndMarksInnerEdgesOnItsUvs)
{
    const struct {
        const char* what;
        Cells cells;
        std::vector<Quad> quads;
    } cases[] = {
        {"one cell", kOne,
         {{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, kDown, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}}},
        {"two cells: u 0.5 on the shared edge x = 1", kTwo,
         {{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, kDown, {{0, 0}, {0.5f, 0}, {0, 1}, {0.5f, 1}}},
          {{{1, 0, 0}, {2, 0, 0}, {1, 0, 1}, {2, 0, 1}}, kDown, {{0.5f, 0}, {1, 0}, {0.5f, 1}, {1, 1}}}}},
        {"the L", kL,
         {{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, kDown, {{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}}},
          {{{1, 0, 0}, {2, 0, 0}, {1, 0, 1}, {2, 0, 1}}, kDown, {{0.5f, 0}, {1, 0}, {0.5f, 1}, {1, 1}}},
          {{{0, 0, 1}, {1, 0, 1}, {0, 0, 2}, {1, 0, 2}}, kDown, {{0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* floor = Make<RoomMeshArea>("Area");
        floor->Create(c.cells);
        ExpectQuads(*floor, c.quads, c.cells.size(), true);
        EXPECT_EQ(floor->areasDrawn, c.cells);
        ExpectHandedOver(*floor, "Area");
        // The plain 0 to 1 UVs stay in the component's uv array, while channel 0 carries the edge
        // UVs.
        EXPECT_EQ(floor->meshArea->Uv(0), floor->uv2) << "the floor's mesh takes the edge UVs";
    }
}

TEST_F(RoomMeshTest, BordersLieOutsideOpenSidesMitredAtCornersAndFlushAlongRuns)
{
    const struct {
        const char* what;
        Cells cells;
        std::size_t sized;
        std::vector<Quad> quads;
    } cases[] = {
        {"one cell: four strips 0.2 past both corners", kOne, 12,
         {{{{0, 0, 1}, {1, 0, 1}, {-0.2f, 0, 1.2f}, {1.2f, 0, 1.2f}}, kDown},
          {{{1, 0, 1}, {1, 0, 0}, {1.2f, 0, 1.2f}, {1.2f, 0, -0.2f}}, kDown},
          {{{1, 0, 0}, {0, 0, 0}, {1.2f, 0, -0.2f}, {-0.2f, 0, -0.2f}}, kDown},
          {{{0, 0, 0}, {0, 0, 1}, {-0.2f, 0, -0.2f}, {-0.2f, 0, 1.2f}}, kDown}}},
        {"two cells: forward and back strips flush at x = 1", kTwo, 18,
         {{{{0, 0, 1}, {1, 0, 1}, {-0.2f, 0, 1.2f}, {1, 0, 1.2f}}, kDown},
          {{{1, 0, 0}, {0, 0, 0}, {1, 0, -0.2f}, {-0.2f, 0, -0.2f}}, kDown},
          {{{0, 0, 0}, {0, 0, 1}, {-0.2f, 0, -0.2f}, {-0.2f, 0, 1.2f}}, kDown},
          {{{1, 0, 1}, {2, 0, 1}, {1, 0, 1.2f}, {2.2f, 0, 1.2f}}, kDown},
          {{{2, 0, 1}, {2, 0, 0}, {2.2f, 0, 1.2f}, {2.2f, 0, -0.2f}}, kDown},
          {{{2, 0, 0}, {1, 0, 0}, {2.2f, 0, -0.2f}, {1, 0, -0.2f}}, kDown}}},
        {"the L: the inner corner's strips share the mitre (1, 1)-(1.2, 1.2)", kL, 22,
         {{{{1, 0, 0}, {0, 0, 0}, {1, 0, -0.2f}, {-0.2f, 0, -0.2f}}, kDown},
          {{{0, 0, 0}, {0, 0, 1}, {-0.2f, 0, -0.2f}, {-0.2f, 0, 1}}, kDown},
          {{{1, 0, 1}, {2, 0, 1}, {1.2f, 0, 1.2f}, {2.2f, 0, 1.2f}}, kDown},
          {{{2, 0, 1}, {2, 0, 0}, {2.2f, 0, 1.2f}, {2.2f, 0, -0.2f}}, kDown},
          {{{2, 0, 0}, {1, 0, 0}, {2.2f, 0, -0.2f}, {1, 0, -0.2f}}, kDown},
          {{{0, 0, 2}, {1, 0, 2}, {-0.2f, 0, 2.2f}, {1.2f, 0, 2.2f}}, kDown},
          {{{1, 0, 2}, {1, 0, 1}, {1.2f, 0, 2.2f}, {1.2f, 0, 1.2f}}, kDown},
          {{{0, 0, 1}, {0, 0, 2}, {-0.2f, 0, 1}, {-0.2f, 0, 2.2f}}, kDown}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* borders = Make<RoomMeshBorders>("Borders");
        borders->Create(c.cells);
        // More quads are sized than drawn: 12 for 4 strips, 18 for 6 and 22 for 8. The rest must
        // stay zero.
        EXPECT_EQ(borders->GetNbMeshes(), static_cast<int>(c.sized));
        EXPECT_EQ(borders->sidesDrawn, static_cast<int>(c.quads.size()));
        ExpectQuads(*borders, c.quads, c.sized, false);
        ExpectHandedOver(*borders, "Borders");
        EXPECT_EQ(borders->meshArea->Uv(0), borders->uv);
        EXPECT_EQ(borders->meshArea->Uv(1), borders->uv);
    }
}

TEST_F(RoomMeshTest, WallsRiseOnOpenSidesLeaningInAndMeetAtTheirTopCorners)
{
    // Normals point straight out from the cell and stay level, although the walls lean inwards.
    const glm::vec3 f{0, 0, 1}, r{1, 0, 0}, b{0, 0, -1}, l{-1, 0, 0};
    const struct {
        const char* what;
        Cells cells;
        std::vector<Quad> quads;
    } cases[] = {
        {"one cell: tops inset 0.1 at every corner", kOne,
         {{{{0, 0, 1}, {1, 0, 1}, {0.1f, 1, 0.9f}, {0.9f, 1, 0.9f}}, f},
          {{{1, 0, 0}, {1, 0, 1}, {0.9f, 1, 0.1f}, {0.9f, 1, 0.9f}}, r},
          {{{0, 0, 0}, {1, 0, 0}, {0.1f, 1, 0.1f}, {0.9f, 1, 0.1f}}, b},
          {{{0, 0, 0}, {0, 0, 1}, {0.1f, 1, 0.1f}, {0.1f, 1, 0.9f}}, l}}},
        {"two cells: six walls, none on x = 1, straight along the run", kTwo,
         {{{{0, 0, 1}, {1, 0, 1}, {0.1f, 1, 0.9f}, {1, 1, 0.9f}}, f},
          {{{0, 0, 0}, {1, 0, 0}, {0.1f, 1, 0.1f}, {1, 1, 0.1f}}, b},
          {{{0, 0, 0}, {0, 0, 1}, {0.1f, 1, 0.1f}, {0.1f, 1, 0.9f}}, l},
          {{{1, 0, 1}, {2, 0, 1}, {1, 1, 0.9f}, {1.9f, 1, 0.9f}}, f},
          {{{2, 0, 0}, {2, 0, 1}, {1.9f, 1, 0.1f}, {1.9f, 1, 0.9f}}, r},
          {{{1, 0, 0}, {2, 0, 0}, {1, 1, 0.1f}, {1.9f, 1, 0.1f}}, b}}},
        {"the L: the inner corner's walls share the top (0.9, 1, 0.9)", kL,
         {{{{0, 0, 0}, {1, 0, 0}, {0.1f, 1, 0.1f}, {1, 1, 0.1f}}, b},
          {{{0, 0, 0}, {0, 0, 1}, {0.1f, 1, 0.1f}, {0.1f, 1, 1}}, l},
          {{{1, 0, 1}, {2, 0, 1}, {0.9f, 1, 0.9f}, {1.9f, 1, 0.9f}}, f},
          {{{2, 0, 0}, {2, 0, 1}, {1.9f, 1, 0.1f}, {1.9f, 1, 0.9f}}, r},
          {{{1, 0, 0}, {2, 0, 0}, {1, 1, 0.1f}, {1.9f, 1, 0.1f}}, b},
          {{{0, 0, 2}, {1, 0, 2}, {0.1f, 1, 1.9f}, {0.9f, 1, 1.9f}}, f},
          {{{1, 0, 1}, {1, 0, 2}, {0.9f, 1, 0.9f}, {0.9f, 1, 1.9f}}, r},
          {{{0, 0, 1}, {0, 0, 2}, {0.1f, 1, 1}, {0.1f, 1, 1.9f}}, l}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* walls = Make<RoomMeshWalls>("Walls");
        walls->Create(c.cells);
        EXPECT_EQ(walls->GetNbMeshes(), static_cast<int>(c.quads.size()));
        // Without repeated cells, walls are sized for exactly the open sides, so no spare quads
        // are expected.
        ExpectQuads(*walls, c.quads, c.quads.size(), false);
        ExpectHandedOver(*walls, "Walls");
        EXPECT_EQ(walls->meshArea->Uv(0), walls->uv);
        EXPECT_EQ(walls->meshArea->Uv(1), walls->uv);
        // Height comes from the object's scale, which is why the vertices above reach only y = 1.
        EXPECT_EQ(walls->GetGameObject()->GetTransform().LocalScale(), glm::vec3(1, 5, 1));
    }
}

TEST_F(RoomMeshTest, ARepeatedCellIsDrawnOnceAndItsShareStaysZero)
{
    const Cells twice{{0, 0}, {1, 0}, {0, 0}};
    auto* floor = Make<RoomMeshArea>("Area");
    floor->Create(twice);
    EXPECT_EQ(floor->areasDrawn, kTwo);
    // Sized for three entries but drawn for two, so the third quad's six indices are zero.
    ExpectIndices(floor->triangles, 2, 3);
    ExpectZeroPast(floor->vertices, 8);
    ExpectZeroPast(floor->uv2, 8);

    auto* borders = Make<RoomMeshBorders>("Borders");
    borders->Create(twice);
    // Three entries at 9 quads each, the same share as in the two-cell case, where 18 are sized.
    EXPECT_EQ(borders->GetNbMeshes(), 27) << "the repeated entry is counted";
    EXPECT_EQ(borders->sidesDrawn, 6);
    ExpectIndices(borders->triangles, 6, 27);

    auto* walls = Make<RoomMeshWalls>("Walls");
    walls->Create(twice);
    EXPECT_EQ(walls->sidesDrawn, 6);
    // Three entries with three open sides each size 9 quads; 6 are drawn, filling the first 24
    // vertices.
    ExpectIndices(walls->triangles, 6, 9);
    ExpectZeroPast(walls->vertices, 24);
}

TEST_F(RoomMeshTest, NoCellsGiveEmptyNamedMeshesAndNoMeshFilterBuildsNothing)
{
    auto* floor = Make<RoomMeshArea>("Area");
    auto* borders = Make<RoomMeshBorders>("Borders");
    auto* walls = Make<RoomMeshWalls>("Walls");
    floor->Create({});
    borders->Create({});
    walls->Create({});
    for (const auto& [mesh, name] : {std::pair{floor->meshArea, "Area"}, std::pair{borders->meshArea, "Borders"},
                                     std::pair{walls->meshArea, "Walls"}}) {
        // An empty list still gives a mesh, unlike a missing filter, which leaves meshArea null.
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(mesh->name, name);
        EXPECT_EQ(mesh->VertexCount(), 0u) << name;
        EXPECT_EQ(mesh->TriangleCount(), 0u) << name;
    }

    LogCapture log;
    // Added directly, not through Make, so the object has no mesh filter.
    auto* bareFloor = scene->CreateGameObject("RoomTile_Bare")->AddComponent<RoomMeshArea>();
    auto* bareWalls = scene->CreateGameObject("RoomTile_BareWalls")->AddComponent<RoomMeshWalls>();
    bareFloor->Create(kL);
    bareWalls->Create(kL);
    EXPECT_EQ(bareFloor->meshArea, nullptr);
    EXPECT_TRUE(bareFloor->vertices.empty());
    EXPECT_EQ(bareWalls->meshArea, nullptr);
    EXPECT_EQ(bareWalls->sidesDrawn, 0);
    EXPECT_EQ(bareWalls->GetGameObject()->GetTransform().LocalScale(), glm::vec3(1)) << "not scaled either";
    // The closing quote is part of the search text; without it this would also match
    // 'RoomTile_BareWalls' and count two.
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"'RoomTile_Bare'", "no mesh filter"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"'RoomTile_BareWalls'", "no mesh filter"}), 1);
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
