#include "../hub/HubWidgetsFixture.h"

#include "framework/camera/CameraShake.h"
#include "hub/IStarholdWindow.h"
#include "hub/StarholdSector.h"
#include "hub/UIStarholdCamera.h"
#include "hub/UIStarholdScreen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "ui/mission/UIPostFX.h"

#include <gtest/gtest.h>

namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIPostFX;
using Cindral::Hub::UIStarholdCamera;

// A screen paired with the sector given.
class ShakenScreen : public Cindral::Hub::UIStarholdScreen {
public:
    Cindral::Hub::IStarholdSector* sector = nullptr;
    Cindral::Hub::IStarholdSector* GetSector() override { return sector; }
};

// A sector with nothing to set up.
class ShakenSector : public Cindral::Hub::StarholdSector {
public:
    Cindral::Hub::IStarholdWindow* GetWindow() override { return nullptr; }
};

// The test scene's hub camera, shown by the test.
class HubCameraTest : public SaveTests::HubWidgetsTest {
protected:
    HubCameraTest()
    {
        UIStarholdCamera::instance = nullptr;
        scene = app->Scenes().LoadScene("TestHubPanels", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        Frames(1);
    }
    ~HubCameraTest() override { UIStarholdCamera::instance = nullptr; }

    Engine::GameObject* CameraObject() const
    {
        if (!scene) return nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == "HubCamera") return root;
        }
        return nullptr;
    }
    UIStarholdCamera* StartCamera()
    {
        Engine::GameObject* object = CameraObject();
        EXPECT_NE(object, nullptr);
        if (!object) return nullptr;
        object->SetActive(true);
        Frames(1);
        return object->GetComponent<UIStarholdCamera>();
    }

    // The effect's full-screen passes in the last frame drawn.
    int Drawn() const
    {
        int count = 0;
        for (const auto& pass : app->Render().LastFrame().passes) {
            if (pass.name == "UIPostFX") ++count;
        }
        return count;
    }

    Engine::Scene* scene = nullptr;
};

// What is tested: without an instance the camera is none; once started the hub camera is the
// instance, gives its own camera and holds a private copy of the glitch material; destroyed,
// it is gone again.
TEST_F(HubCameraTest, TheInstanceGivesItsCameraAndHoldsAPrivateGlitchMaterial)
{
    EXPECT_EQ(UIStarholdCamera::GetCamera(), nullptr);
    UIStarholdCamera* camera = StartCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(UIStarholdCamera::instance.Get(), camera);
    EXPECT_EQ(UIStarholdCamera::GetCamera(), CameraObject()->GetComponent<Engine::Camera>());
    ASSERT_NE(UIStarholdCamera::GetCamera(), nullptr);

    const auto shared = app->Render().Content().LoadMaterial("UI/HubGlitch");
    ASSERT_NE(camera->GlitchCopy(), nullptr);
    EXPECT_NE(camera->GlitchCopy(), shared);
    EXPECT_EQ(camera->GlitchCopy()->Shader(), shared->Shader());

    Engine::GameObject::Destroy(CameraObject());
    Frames(1);
    EXPECT_EQ(UIStarholdCamera::instance.Get(), nullptr);
    EXPECT_EQ(UIStarholdCamera::GetCamera(), nullptr);
}

// What is tested: the glitch plays the object's full-screen pass with a fresh copy of the
// camera's material; its 0.5 lasts 0.25 s of game time (the amount runs down by the frame's time
// over 0.5); a glitch during another starts it again, and hiding the camera ends or refuses it.
TEST_F(HubCameraTest, TheGlitchPlaysThePassWithACopyForAQuarterOfASecond)
{
    UIStarholdCamera* camera = StartCamera();
    ASSERT_NE(camera, nullptr);
    auto* post = CameraObject()->GetComponent<UIPostFX>();
    ASSERT_NE(post, nullptr);
    EXPECT_FALSE(post->IsPlaying());

    camera->Glitch();
    EXPECT_TRUE(post->IsPlaying());
    ASSERT_NE(post->Material(), nullptr);
    EXPECT_NE(post->Material(), camera->GlitchCopy()) << "a copy of its own for the play";
    EXPECT_EQ(post->Material()->Shader(), camera->GlitchCopy()->Shader());
    Frames(1);
    EXPECT_EQ(Drawn(), 1);
    TickSeconds(*app, 0.15f);
    camera->Glitch();
    TickSeconds(*app, 0.2f);
    EXPECT_TRUE(camera->IsGlitching()) << "the second glitch started the quarter second again";
    TickSeconds(*app, 0.1f);
    EXPECT_FALSE(post->IsPlaying());
    EXPECT_FALSE(camera->IsGlitching());
    EXPECT_EQ(post->Material(), nullptr);
    Frames(1);
    EXPECT_EQ(Drawn(), 0);

    // Hiding the camera ends a running glitch; a hidden one plays none.
    camera->Glitch();
    Frames(1);
    EXPECT_EQ(Drawn(), 1);
    CameraObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Drawn(), 0);
    camera->Glitch();
    EXPECT_FALSE(post->IsPlaying());
    Frames(1);
    EXPECT_EQ(Drawn(), 0);
}

// What is tested: the shake turns the first camera shake under the window's sector, inactive
// ones included, for 0.2 s and settles back; a sector without one, a window without a sector
// and no window do nothing.
TEST_F(HubCameraTest, TheShakeTurnsTheSectorsCameraShakeForAFifthOfASecond)
{
    Engine::Scene* active = app->Scenes().GetActiveScene();
    Engine::GameObject* sectorObject = active->CreateGameObject("Sector");
    auto* sector = sectorObject->AddComponent<ShakenSector>();
    Engine::GameObject* rig = sectorObject->CreateChild("Rig");
    Engine::GameObject* shaker = rig->CreateChild("Shaker");
    shaker->AddComponent<Brasswick::Camera::CameraShake>();
    rig->SetActive(false);
    Engine::GameObject* bare = active->CreateGameObject("BareSector");
    auto* bareSector = bare->AddComponent<ShakenSector>();

    auto* screen = active->CreateGameObject("Screen")->AddComponent<ShakenScreen>();
    Frames(1);
    const glm::quat rest = shaker->GetTransform().LocalRotation();

    screen->sector = sector;
    UIStarholdCamera::Shake(screen);
    TickSeconds(*app, 0.1f);
    EXPECT_NE(shaker->GetTransform().LocalRotation(), rest);
    TickSeconds(*app, 0.15f);
    const glm::quat after = shaker->GetTransform().LocalRotation();
    EXPECT_NEAR(glm::dot(after, rest), 1.0f, 1e-4f);

    screen->sector = bareSector;
    UIStarholdCamera::Shake(screen);
    screen->sector = nullptr;
    UIStarholdCamera::Shake(screen);
    UIStarholdCamera::Shake(nullptr);
    TickSeconds(*app, 0.1f);
    EXPECT_NEAR(glm::dot(shaker->GetTransform().LocalRotation(), rest), 1.0f, 1e-4f);
}

} // namespace
