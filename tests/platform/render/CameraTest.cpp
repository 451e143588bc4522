/*
 * Checks the camera's conversions between world, screen and viewport, its frustum planes, and how
 * the main camera is chosen and settings are copied. The conversions are tested mostly as round
 * trips, where a point goes to the screen and the ray back from there has to pass through it.
 */
#include "RenderTestSupport.h"

#include "platform/render/RenderTexture.h"

#include <glm/geometric.hpp>

namespace RenderTests {

namespace {

class CameraTest : public RenderFixture {};

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

} // namespace

TEST_F(CameraTest, WorldScreenAndRayRoundTrip)
{
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::vec3 target;
        glm::vec4 rect;
        float fov;
    };
    // The rows vary tilt, field of view and viewport, so an error in one direction of the
    // conversion is not hidden by a symmetric view.
    const Case cases[] = {
        {"straight on", {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, 60},
        {"tilted down", {3, 7, -9}, {0, 0, 1}, {0, 0, 1, 1}, 50},
        {"right half viewport", {-4, 2, 6}, {1, 0, 0}, {0.5f, 0, 0.5f, 1}, 75},
    };
    const glm::vec3 points[] = {{0, 0, 0}, {1.5f, -0.5f, 2}, {-2, 1, 0.5f}};
    for (const Case& c : cases) {
        Camera* camera = MakeCamera(c.name, c.position, c.target);
        camera->rect = c.rect;
        camera->fieldOfView = c.fov;
        for (const glm::vec3& world : points) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            // Screen z is the depth along the view direction, not the straight-line distance to
            // the point, hence the dot product.
            const float distance = glm::dot(world - c.position, glm::normalize(c.target - c.position));
            EXPECT_NEAR(screen.z, distance, 1e-3f) << c.name;
            // The ray through that pixel passes through the point.
            const Ray ray = camera->ScreenPointToRay(screen);
            // Finds the spot on the ray nearest to the point; the two coincide only if the ray
            // really passes through it.
            const float along = glm::dot(world - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 1e-3f, c.name);
            ExpectNear(camera->ScreenToViewportPoint(screen), camera->WorldToViewportPoint(world), 1e-4f, c.name);
        }
        GameObject::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftAndViewportsScale)
{
    Camera* camera = MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    const glm::vec3 center = camera->WorldToScreenPoint({0, 0, 0});
    // The centre at (100, 50) corresponds to a view of 200 by 100 pixels.
    EXPECT_NEAR(center.x, 100.0f, 1e-3f);
    EXPECT_NEAR(center.y, 50.0f, 1e-3f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, 50.0f);   // up is up
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, 100.0f);  // +X is right
    // The depth of 5 must pass through unchanged, as only x and y are scaled.
    const glm::vec3 corner = camera->ScreenToViewportPoint({0, 0, 5});
    ExpectNear(corner, {0, 0, 5}, 1e-6f, "bottom-left corner");

    // A render target gives the pixel size; the viewport rectangle takes a share of it.
    camera->targetTexture = std::make_shared<RenderTexture>(64, 32, 16);
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(camera->PixelWidth(), 32);
    EXPECT_EQ(camera->PixelHeight(), 32);
    // The viewport starts at pixel 32 and is 32 wide, so its middle is at 32 + 16 = 48.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 48.0f, 1e-3f);
}

TEST_F(CameraTest, FrustumPlanesHoldWhatTheCameraSees)
{
    Camera* camera = MakeCamera("Eye", {0, 0, 0}, {0, 0, 1});
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 50.0f;
    const auto planes = camera->FrustumPlanes();
    // The plane normals point inwards, so a point is seen when it is on the non-negative side of
    // all the planes.
    const auto inside = [&](glm::vec3 p) {
        for (const Plane& plane : planes) {
            if (plane.SignedDistance(p) < 0.0f) return false;
        }
        return true;
    };
    EXPECT_TRUE(inside({0, 0, 10}));
    EXPECT_FALSE(inside({0, 0, 0.5f}));   // before the near plane
    EXPECT_FALSE(inside({0, 0, 60}));     // past the far plane
    EXPECT_FALSE(inside({0, 0, -10}));    // behind
    EXPECT_FALSE(inside({30, 0, 10}));    // off to the right
    // Index 4 is the near plane: with the plane at z = 1, a point at z = 3 is 2 inside, which also
    // shows that the distances are in world units.
    EXPECT_NEAR(planes[4].SignedDistance({0, 0, 3}), 2.0f, 1e-4f);
}

TEST_F(CameraTest, MainCameraAndCopy)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = MakeCamera("Main", {0, 0, -10}, {0, 0, 0});
    Camera* side = MakeCamera("Side", {0, 0, -10}, {0, 0, 0});
    side->isMain = false;
    main->fieldOfView = 35.0f;
    main->cullingMask = 1 << 3;
    // Copies the lens settings and the culling mask but not isMain; otherwise two cameras would
    // claim to be the main one.
    side->CopyFrom(*main);
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(side->fieldOfView, 35.0f);
    EXPECT_EQ(side->cullingMask, 1 << 3);
    EXPECT_FALSE(side->isMain);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    // A disabled camera no longer counts as main, and the remaining one does not take its place
    // because its isMain is false.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace RenderTests
