/*
 * Checks that an object with LightFollowMainCamera keeps its rotation while there is no main
 * camera and matches that camera's world rotation after later ticks.
 */
#include "platform/scene/SceneTestSupport.h"

#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "framework/rendering/LightFollowMainCamera.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Cindral::Scene {
namespace {

namespace Engine = Brasswick::Engine;

TEST(LightFollowMainCameraTest, TakesTheMainCamerasWorldRotationEveryFrame)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("World");
    Engine::GameObject* lights = scene->CreateGameObject("Lights");
    lights->GetTransform().SetEulerAngles({10, 0, 0});
    lights->AddComponent<LightFollowMainCamera>();
    app.Tick();
    EXPECT_NEAR(lights->GetTransform().EulerAngles().x, 10.0f, 1e-4f) << "no main camera: untouched";

    // The turned parent makes the eye's world rotation differ from its local one, so copying the
    // local rotation would fail.
    Engine::GameObject* parent = scene->CreateGameObject("Rig");
    parent->GetTransform().SetEulerAngles({0, 40, 0});
    Engine::GameObject* eye = parent->CreateChild("Eye");
    eye->GetTransform().SetLocalEulerAngles({45, 0, 0});
    eye->AddComponent<Engine::Camera>()->isMain = true;
    app.Tick();
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 counts as
    // equal.
    EXPECT_NEAR(std::abs(glm::dot(lights->GetTransform().Rotation(), eye->GetTransform().Rotation())), 1.0f, 1e-6f);

    // Turning just the parent leaves the eye's local rotation as it was.
    parent->GetTransform().SetEulerAngles({0, 100, 0});
    app.Tick();
    EXPECT_NEAR(std::abs(glm::dot(lights->GetTransform().Rotation(), eye->GetTransform().Rotation())), 1.0f, 1e-6f);
}

} // namespace
} // namespace Cindral::Scene
