/*
 * Checks a billboard that takes over its reference camera's rotation on a tick and rescales itself
 * when Scale is called with a target point. The fixture places a turned camera and a label of
 * scale 2, but does not connect them, so a test can cover the case without a camera first. The
 * last test loads a billboard from content and expects its camera to be found in the active scene.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/rendering/CameraFacingBillboard.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Brasswick::Rendering {
namespace {

class CameraFacingBillboardTest : public ::testing::Test {
protected:
    CameraFacingBillboardTest()
    {
        Engine::GameObject* eye = scene->CreateGameObject("Eye");
        // The camera is tilted and turned so that a billboard that did not follow it would be
        // noticed.
        eye->GetTransform().SetEulerAngles({20, 35, 0});
        camera = eye->AddComponent<Engine::Camera>();
        Engine::GameObject* object = scene->CreateGameObject("Label");
        object->GetTransform().SetPosition({0, 2, 10});
        object->GetTransform().SetLocalScale({2, 2, 2});
        billboard = object->AddComponent<CameraFacingBillboard>();
    }
    Engine::Transform& Own() { return *billboard->GetTransform(); }

    Engine::Application app{SceneTests::ContentDir()};
    // This initializer uses app, so app has to be declared above it.
    Engine::Scene* scene = app.Scenes().CreateScene("World");
    Engine::Camera* camera = nullptr;
    CameraFacingBillboard* billboard = nullptr;
};

TEST_F(CameraFacingBillboardTest, FacesTheCameraOnlyWhenItHasOne)
{
    EXPECT_EQ(billboard->baseScale, glm::vec3(2, 2, 2));
    app.Tick();
    EXPECT_EQ(Own().Rotation(), glm::quat(1, 0, 0, 0)) << "no camera: no turn";

    billboard->refCamera = camera;
    app.Tick();
    const Engine::Transform& eye = *camera->GetTransform();
    const glm::vec3 forward = Own().TransformDirection({0, 0, 1});
    const glm::vec3 up = Own().TransformDirection({0, 1, 0});
    // Both vectors have unit length, so a dot product of 1 means the same direction. Matching
    // forward and up together fixes the whole orientation, roll included.
    EXPECT_NEAR(glm::dot(forward, eye.TransformDirection({0, 0, 1})), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(up, eye.TransformDirection({0, 1, 0})), 1.0f, 1e-5f);
}

TEST_F(CameraFacingBillboardTest, ScaleGrowsWithTheScreenDistanceAndReturnsWhenAbove)
{
    camera->GetTransform()->SetEulerAngles({0, 0, 0});
    billboard->refCamera = camera;
    // The foot is the position lowered by the local height: (0, 0, 10).
    const glm::vec3 below{3, -1, 10};
    billboard->Scale(below);
    const glm::vec3 s1 = camera->WorldToScreenPoint(below);
    const glm::vec3 s2 = camera->WorldToScreenPoint({0, 0, 10});
    ASSERT_GT(s2.y - s1.y, 0.0f);
    const float d = glm::distance(glm::vec2(s1.y, s1.z), glm::vec2(s2.y, s2.z));
    // Scale starts from the base value, not the current one: a screen distance of 80 would give 2
    // * (1 + 80 / 800) = 2.2.
    EXPECT_NEAR(Own().LocalScale().x, 2.0f * (1.0f + d / 800.0f), 1e-4f) << "the screen x does not count";

    // The foot is at y = 0 and this target at y = 1, so the enlarged scale drops back to its base.
    billboard->Scale({0, 1, 10});
    EXPECT_EQ(Own().LocalScale(), glm::vec3(2, 2, 2)) << "the target above the foot";

    billboard->refCamera = nullptr;
    billboard->Scale(below);
    EXPECT_EQ(Own().LocalScale(), glm::vec3(2, 2, 2)) << "no camera, no scaling";
}

TEST_F(CameraFacingBillboardTest, ContentNamesItsCameraByPathInTheScene)
{
    ASSERT_TRUE(FrameworkTypes::RegisterComponents(app.Components()));
    // The camera is looked up by path, so the scene that holds it is made active before the label
    // is instantiated.
    app.Scenes().SetActiveScene(scene);
    Engine::GameObject* label = app.Scenes().Instantiate("Camera/BillboardLabel");
    ASSERT_NE(label, nullptr);
    auto* fromContent = label->GetComponent<CameraFacingBillboard>();
    EXPECT_EQ(fromContent->baseScale, glm::vec3(2, 2, 2));
    // The reference is checked after a tick, by which time the billboard must also have turned to
    // the camera.
    app.Tick();
    EXPECT_EQ(fromContent->refCamera.Get(), camera);
    const glm::vec3 forward = label->GetTransform().TransformDirection({0, 0, 1});
    EXPECT_NEAR(glm::dot(forward, camera->GetTransform()->TransformDirection({0, 0, 1})), 1.0f, 1e-5f);
}

} // namespace
} // namespace Brasswick::Rendering
