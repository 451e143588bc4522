#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "grid/ShapeCircle.h"
#include "grid/ShapeCone.h"
#include "grid/ShapeGrid.h"
#include "grid/ShapeRectangle.h"
#include "grid/ShapeRing.h"
#include "platform/core/Application.h"
#include "platform/core/IDisposable.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ShapeGeometryTests {
namespace {

using namespace Cindral::Shapes;
using Brasswick::Engine::Ray;

constexpr float kTolerance = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

void ExpectNear(const glm::vec2& actual, const glm::vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

ShapeVectors Cells(std::vector<glm::vec3> cells)
{
    return std::make_shared<const std::vector<glm::vec3>>(std::move(cells));
}

TEST(ShapeGeometryTest, CircleIsAFanOfRimVertices)
{
    ShapeCircle circle(glm::vec3(1, 0.5f, -1), 2.0f, 4);
    const ShapeGeometry geometry = circle.GetGeometry();
    ASSERT_EQ(geometry.vertices.size(), 4u);
    ExpectNear(geometry.vertices[0], {3, 0.5f, -1});
    ExpectNear(geometry.vertices[1], {1, 0.5f, 1});
    ExpectNear(geometry.vertices[2], {-1, 0.5f, -1});
    ExpectNear(geometry.vertices[3], {1, 0.5f, -3});
    EXPECT_EQ(geometry.triangles, (std::vector<int>{0, 2, 1, 0, 3, 2}));
    EXPECT_EQ(geometry.colors, std::vector<glm::vec4>(4, glm::vec4(1.0f)));

    circle.SetSmoothness(2);
    const ShapeGeometry flat = circle.GetGeometry();
    EXPECT_EQ(flat.vertices.size(), 2u);
    EXPECT_TRUE(flat.triangles.empty());
}

// Two segments of a cone of range 5.12 (band factor 0.256) facing +x: four rows per
// direction from the inner point (one unit out) to the rim, the rows' u from 0 to 0.9, and
// the last segment's middle strip built from its own two special triangles.
TEST(ShapeGeometryTest, ConeIsABandOfFourRows)
{
    ShapeCone cone(glm::vec3(0.0f), 5.12f, 90.0f, 0.0f);
    cone.SetSmoothness(2);
    const ShapeGeometry geometry = cone.GetGeometry();
    ASSERT_EQ(geometry.vertices.size(), 12u);
    ASSERT_EQ(geometry.triangles.size(), 36u);

    const float angles[3] = {-45.0f, 0.0f, 45.0f};
    const float us[3] = {0.0f, 0.5f, 0.9f};
    const float vs[4] = {0.0f, 0.1f, 0.9f, 1.0f};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const glm::vec3 direction(std::cos(glm::radians(angles[j])), 0.0f, std::sin(glm::radians(angles[j])));
        const glm::vec3 outer = direction * 5.12f;
        const glm::vec3 inner = direction;
        const glm::vec3 d = (outer - inner) * 0.256f;
        ExpectNear(geometry.vertices[4 * j], inner);
        ExpectNear(geometry.vertices[4 * j + 1], inner + d);
        ExpectNear(geometry.vertices[4 * j + 2], outer - d);
        ExpectNear(geometry.vertices[4 * j + 3], outer);
        for (int r = 0; r < 4; ++r) ExpectNear(geometry.uvs[4 * j + r], {us[j], vs[r]});
    }
    EXPECT_EQ(geometry.triangles, (std::vector<int>{4, 1, 0, 4, 5, 1, 5, 2, 1, 5, 6, 2, 6, 3, 2, 6, 7, 3,
                                                    8, 5, 4, 8, 9, 5, 9, 10, 5, 5, 10, 6, 10, 7, 6, 10, 11, 7}));
}

// A rectangle turned to +z: its axis runs along +z and its side along -x, the near edge one
// unit off the offset and the far edge at the range. Each build is logged.
TEST(ShapeGeometryTest, RectangleSpansFromOneUnitToTheRangeAndLogsEachBuild)
{
    LogCapture log;
    ShapeRectangle rectangle(glm::vec3(1, 0, 2), 4.0f, 6.0f, 90.0f);
    const ShapeGeometry geometry = rectangle.GetGeometry();
    ASSERT_EQ(geometry.vertices.size(), 4u);
    ExpectNear(geometry.vertices[0], {0, 0, 0});
    ExpectNear(geometry.vertices[1], {-5, 0, 0});
    ExpectNear(geometry.vertices[2], {-5, 0, 4});
    ExpectNear(geometry.vertices[3], {0, 0, 4});
    EXPECT_EQ(geometry.triangles, (std::vector<int>{2, 0, 1, 3, 0, 2}));
    EXPECT_EQ(geometry.uvs, (std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    rectangle.GetGeometry();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Log, {"Rectangle GetGeometry"}), 2);
}

// A ring is built around the origin whatever its offset, which the build puts back to zero
// without telling its listener; colours stay unwritten.
TEST(ShapeGeometryTest, RingIsBuiltAtTheOriginAndResetsItsOffsetSilently)
{
    ShapeRing ring(glm::vec3(3, 0, 3), 2.0f, 0.5f, 4);
    int told = 0;
    std::unique_ptr<Brasswick::Engine::IDisposable> unsubscriber;
    ring.AddListener([&told](const ShapeGeometry&) { ++told; }, unsubscriber);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ring.Offset(), glm::vec3(0.0f));

    const ShapeGeometry geometry = ring.GetGeometry();
    ASSERT_EQ(geometry.vertices.size(), 8u);
    ASSERT_EQ(geometry.triangles.size(), 24u);
    ExpectNear(geometry.vertices[0], {2, 0.1f, 0});
    ExpectNear(geometry.vertices[1], {0, 0.1f, 2});
    ExpectNear(geometry.vertices[4], {1.5f, 0.1f, 0});
    ExpectNear(geometry.vertices[7], {0, 0.1f, -1.5f});
    // The last segment closes onto the first vertices.
    EXPECT_EQ(std::vector<int>(geometry.triangles.end() - 6, geometry.triangles.end()), (std::vector<int>{3, 7, 0, 0, 7, 4}));
    EXPECT_EQ(geometry.colors, std::vector<glm::vec4>(8, glm::vec4(0.0f)));
    EXPECT_EQ(told, 1);
}

// Three cells in a row along x: one quad each, the first tilted about x, the second about z;
// the second coordinates use the larger extent (m = 2) on both axes and centre the row on z.
TEST(ShapeGeometryTest, GridQuadsFollowTheirSlopesAndShareOneUvSpace)
{
    ShapeGrid grid(glm::vec3(0, 0.5f, 0), 1.0f, Cells({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}),
                   Cells({{10, 0, 0}, {0, 7, -20}, {0, 0, 0}}));
    const ShapeGeometry geometry = grid.GetGeometry();
    ASSERT_EQ(geometry.vertices.size(), 12u);
    ASSERT_EQ(geometry.triangles.size(), 18u);

    const float tx = 0.5f * std::tan(glm::radians(10.0f));
    ExpectNear(geometry.vertices[0], {-0.5f, 0.5f + tx, -0.5f});
    ExpectNear(geometry.vertices[1], {-0.5f, 0.5f - tx, 0.5f});
    ExpectNear(geometry.vertices[2], {0.5f, 0.5f - tx, 0.5f});
    ExpectNear(geometry.vertices[3], {0.5f, 0.5f + tx, -0.5f});
    const float tz = 0.5f * std::tan(glm::radians(-20.0f));
    ExpectNear(geometry.vertices[4], {0.5f, 0.5f - tz, -0.5f});
    ExpectNear(geometry.vertices[5], {0.5f, 0.5f - tz, 0.5f});
    ExpectNear(geometry.vertices[6], {1.5f, 0.5f + tz, 0.5f});
    ExpectNear(geometry.vertices[7], {1.5f, 0.5f + tz, -0.5f});
    ExpectNear(geometry.vertices[8], {1.5f, 0.5f, -0.5f});
    EXPECT_EQ(std::vector<int>(geometry.triangles.begin() + 6, geometry.triangles.begin() + 12),
              (std::vector<int>{6, 4, 5, 7, 4, 6}));

    ExpectNear(grid.BoundsMin(), {0, 0});
    ExpectNear(grid.BoundsMax(), {2, 0});
    ExpectNear(grid.NodeUVSize(), {0.5f, 0.5f});
    // Cell k's first corner: (k / 2 - 0.25, 0 - 0.25 + 0.5).
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const glm::vec2 base(k * 0.5f - 0.25f, 0.25f);
        ExpectNear(geometry.uvs2[4 * k], base);
        ExpectNear(geometry.uvs2[4 * k + 1], base + glm::vec2(0, 0.5f));
        ExpectNear(geometry.uvs2[4 * k + 2], base + glm::vec2(0.5f, 0.5f));
        ExpectNear(geometry.uvs2[4 * k + 3], base + glm::vec2(0.5f, 0));
    }
}

// The centring offset is rounded to two decimals, halves to even: extents 4 by 3 give
// 0.5 / 4 = 0.125, kept as 0.12. Cells that all share one spot take an extent of 1 and stay
// finite.
TEST(ShapeGeometryTest, GridCentringRoundsHalfToEvenAndSurvivesOneSpot)
{
    ShapeGrid wide(glm::vec3(0.0f), 1.0f, Cells({{0, 0, 0}, {4, 0, 3}}), Cells({{0, 0, 0}, {0, 0, 0}}));
    const ShapeGeometry geometry = wide.GetGeometry();
    ExpectNear(geometry.uvs2[0], {-0.125f, -0.125f + 0.12f});

    ShapeGrid spot(glm::vec3(0.0f), 1.0f, Cells({{2, 0, 2}, {2, 0, 2}}), Cells({}));
    const ShapeGeometry stacked = spot.GetGeometry();
    ASSERT_EQ(stacked.uvs2.size(), 8u);
    for (const glm::vec2& uv : stacked.uvs2) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
    ExpectNear(spot.NodeUVSize(), {1, 1});
}

class ShapeRaysTest : public ::testing::Test {
protected:
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Rays");
    Brasswick::Engine::GameObject* owner = scene->CreateGameObject("Owner");
};

// Each kind's rays from the owner's position plus the offset: the circle from 180 degrees
// round, the cone across its angle stopping one step short of the far edge, the rectangle
// n + 1 parallel rays across its width, the ring n empty rays, the grid none.
TEST_F(ShapeRaysTest, EachKindCastsAlongItsEdge)
{
    owner->GetTransform().SetPosition({1, 0, 1});
    const Brasswick::Engine::Transform& transform = owner->GetTransform();

    const std::vector<Ray> circle = ShapeCircle(glm::vec3(0, 0, 1), 2.0f, 4).GetRays(transform);
    ASSERT_EQ(circle.size(), 4u);
    const glm::vec3 circleDirections[4] = {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(circle[i].origin, {1, 0, 2});
        ExpectNear(circle[i].direction, circleDirections[i]);
    }

    ShapeCone cone(glm::vec3(0.0f), 3.0f, 90.0f, 90.0f);
    cone.SetSmoothness(3);
    const std::vector<Ray> coneRays = cone.GetRays(transform);
    ASSERT_EQ(coneRays.size(), 3u);
    const float coneAngles[3] = {45.0f, 75.0f, 105.0f};
    for (int i = 0; i < 3; ++i) {
        ExpectNear(coneRays[i].direction, {std::cos(glm::radians(coneAngles[i])), 0, std::sin(glm::radians(coneAngles[i]))});
    }

    const std::vector<Ray> rectangle = ShapeRectangle(glm::vec3(0.0f), 2.0f, 5.0f, 0.0f).GetRays(transform);
    ASSERT_EQ(rectangle.size(), 4u);
    const float across[4] = {-1.0f, -1.0f / 3.0f, 1.0f / 3.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(rectangle[i].origin, {1 + across[i], 0, 1});
        ExpectNear(rectangle[i].direction, {0, 0, 1});
    }

    const std::vector<Ray> ring = ShapeRing(glm::vec3(0.0f), 2.0f, 0.5f, 5).GetRays(transform);
    ASSERT_EQ(ring.size(), 5u);
    for (const Ray& ray : ring) {
        EXPECT_EQ(ray.origin, glm::vec3(0.0f));
        EXPECT_EQ(ray.direction, glm::vec3(0.0f));
    }
    EXPECT_TRUE(ShapeGrid(glm::vec3(0.0f), 1.0f, Cells({{0, 0, 0}}), Cells({{0, 0, 0}})).GetRays(transform).empty());
}

// The owner's rotation turns the directions (a quarter turn about y takes +x to -z in this
// left-handed frame) and the rectangle's origins along its turned axis.
TEST_F(ShapeRaysTest, OwnerRotationTurnsTheRays)
{
    owner->GetTransform().SetEulerAngles({0, 90, 0});
    const glm::quat rotation = owner->GetTransform().Rotation();
    const std::vector<Ray> circle = ShapeCircle(glm::vec3(0.0f), 2.0f, 4).GetRays(owner->GetTransform());
    ExpectNear(circle[2].direction, rotation * glm::vec3(1, 0, 0));
    ExpectNear(circle[2].direction, {0, 0, -1});
    const std::vector<Ray> rectangle = ShapeRectangle(glm::vec3(0.0f), 2.0f, 5.0f, 0.0f).GetRays(owner->GetTransform());
    ExpectNear(rectangle[0].origin, {0, 0, 1});
    ExpectNear(rectangle[0].direction, {1, 0, 0});
}

} // namespace
} // namespace ShapeGeometryTests
