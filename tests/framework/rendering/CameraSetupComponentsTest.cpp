/*
 * Covers small components that configure a neighbour on the same object: one passes a shader to
 * the camera, one asks it for a depth and normals texture, and one keeps a reference to the
 * collider. Camera settings are checked both on the component and in the view recorded for a
 * frame. A last test makes sure that the registered names can be created, since content refers to
 * components by name.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/rendering/Floor.h"
#include "framework/rendering/RenderDepth.h"
#include "framework/rendering/ReplacementShader.h"
#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brasswick::Rendering {
namespace {

class CameraSetupComponentsTest : public ::testing::Test {
protected:
    // Ticks before searching, so the view belongs to a frame rendered after the caller's changes.
    // Returns null if no camera has that path.
    const Engine::DrawList::View* ViewOf(const char* path)
    {
        app.Tick();
        const auto& views = app.Render().LastFrame().views;
        auto found = std::find_if(views.begin(), views.end(), [&](const auto& v) { return v.cameraPath == path; });
        return found == views.end() ? nullptr : &*found;
    }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("World");
};

TEST_F(CameraSetupComponentsTest, TheCameraOnTheObjectTakesTheShaderAndTheDepthTexture)
{
    Engine::GameObject* object = scene->CreateGameObject("Eye");
    auto* camera = object->AddComponent<Engine::Camera>();
    // Given a value on purpose, so that the later check for an empty tag proves it was cleared.
    camera->replacementTag = "RenderType";
    // Keeping the object inactive holds back the enable step until the shader name has been set;
    // the component hands it over on activation.
    object->SetActive(false);
    auto* replacement = object->AddComponent<ReplacementShader>();
    replacement->remplacementShader = "Brasswick/Silhouette";
    object->AddComponent<RenderDepth>();
    EXPECT_TRUE(camera->replacementShader.empty()) << "nothing before it is enabled";
    object->SetActive(true);

    const Engine::DrawList::View* view = ViewOf("Eye");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->replacementShader, "Brasswick/Silhouette");
    EXPECT_TRUE(camera->replacementTag.empty()) << "every object, whatever its tag";
    EXPECT_TRUE(view->depthNormals);

    // Without a camera on the object they do nothing.
    Engine::GameObject* bare = scene->CreateGameObject("Bare");
    bare->AddComponent<ReplacementShader>()->remplacementShader = "Brasswick/Silhouette";
    bare->AddComponent<RenderDepth>();
    // There is nothing to compare here: the tick only has to get through with no camera to
    // configure.
    app.Tick();
}

TEST_F(CameraSetupComponentsTest, AFloorKeepsItsCollider)
{
    Engine::GameObject* object = scene->CreateGameObject("Floor");
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    // The collider is found while the Floor is being added, with no tick, so it must already be on
    // the object. Without one the reference stays null.
    EXPECT_EQ(object->AddComponent<Floor>()->floorCollider.Get(), collider);
    EXPECT_EQ(scene->CreateGameObject("Bare")->AddComponent<Floor>()->floorCollider.Get(), nullptr);
}

TEST_F(CameraSetupComponentsTest, ContentScenesCanNameEveryComponent)
{
    // A separate registry shows that registration alone is enough, without an application or a
    // scene.
    Engine::ComponentRegistry registry;
    ASSERT_TRUE(FrameworkTypes::RegisterComponents(registry));
    for (const char* name : {"CameraContainer", "CameraShake", "Engine3D", "Floor", "CameraFacingBillboard",
                             "LineRendererSendScaleToShader", "ReplacementShader", "RenderDepth",
                             "UINormalizeUvInUv3", "TestBuffer", "LightFollowMainCamera"}) {
        EXPECT_NE(registry.Create(name), nullptr) << name;
    }
}

} // namespace
} // namespace Brasswick::Rendering
