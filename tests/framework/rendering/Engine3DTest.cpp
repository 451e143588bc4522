/*
 * Checks the root component of the 3D view. Waking it fills the static layer names in
 * EngineConfig, and its camera getters pass through to a camera rig that it refers to. One test
 * wires the parts up by hand, the other loads them from content. Both reset EngineConfig at the
 * start and at the end, so neither depends on nor affects what other tests leave there.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/EngineConfig.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace Brasswick::Rendering {
namespace {

TEST(Engine3DTest, BeingMadeFillsTheLayerTablesAndTheRigHandsOutTheCameras)
{
    EngineConfig::Reset();
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("View");
    Engine::GameObject* root = scene->CreateGameObject("Root");
    // An inactive root delays the component's waking, so the state before and after it can be
    // compared.
    root->SetActive(false);
    auto* view = root->AddComponent<Engine3D>();
    EXPECT_FALSE(EngineConfig::IsInitialized());
    // Without a rig the getters answer null instead of failing.
    EXPECT_EQ(view->MainCamera(), nullptr);
    EXPECT_EQ(view->LineCamera(), nullptr);
    root->SetActive(true);
    EXPECT_TRUE(EngineConfig::IsInitialized());
    EXPECT_EQ(EngineConfig::GetEnvironment(EngineConfig::ENVIRONMENT::CameraWall), "CameraWall");

    Engine::GameObject* rigObject = root->CreateChild("Rig");
    auto* rig = rigObject->AddComponent<Camera::CameraContainer>();
    auto* main = rigObject->CreateChild("Main")->AddComponent<Engine::Camera>();
    auto* line = rigObject->CreateChild("Line")->AddComponent<Engine::Camera>();
    rig->mainCamera = main;
    rig->lineCamera = line;
    // The view stores only the rig. The cameras are read through it when asked for, so the rig
    // could be filled before being attached.
    view->containerCamera = rig;
    EXPECT_EQ(view->MainCamera(), main);
    EXPECT_EQ(view->LineCamera(), line);
    // The view's reference is not cleared by hand; it has to notice by itself that the rig was
    // destroyed.
    Engine::GameObject::DestroyImmediate(rigObject);
    EXPECT_EQ(view->MainCamera(), nullptr) << "a rig that is gone hands out nothing";
    EngineConfig::Reset();
}

TEST(Engine3DTest, ContentNamesItsPartsByChildPath)
{
    EngineConfig::Reset();
    Engine::Application app{SceneTests::ContentDir()};
    ASSERT_TRUE(FrameworkTypes::RegisterComponents(app.Components()));
    // The instantiated root needs an active scene to go into.
    app.Scenes().SetActiveScene(app.Scenes().CreateScene("View"));
    Engine::GameObject* root = app.Scenes().Instantiate("Camera/Engine3DRoot");
    ASSERT_NE(root, nullptr);
    auto* view = root->GetComponent<Engine3D>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mainLight.Get(), root->FindChild("Sun")->GetComponent<Engine::Light>());
    EXPECT_EQ(view->dynamicObjects.Get(), root->FindChild("Dynamic"));
    // Asserted before the cameras are compared, so a rig that was not found shows up here and not
    // as a null camera.
    ASSERT_NE(view->containerCamera.Get(), nullptr);
    EXPECT_EQ(view->MainCamera(), root->FindChild("CameraRig/Pivot/MainCamera")->GetComponent<Engine::Camera>());
    EngineConfig::Reset();
}

} // namespace
} // namespace Brasswick::Rendering
