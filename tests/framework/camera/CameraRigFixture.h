#pragma once

#include "platform/scene/SceneTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/camera/CameraContainer.h"
#include "framework/camera/IBoundable.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/Engine3DLayer.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Brasswick::Camera::Tests {

// Headless frames are 1/30 s; at time scale 0.3 each one is 0.01 s of game time.
constexpr float kHundredthScale = 0.3f;

// A fixed box for the floor bounds.
struct BoxBounds : IBoundable {
    Engine::Bounds box;
    Engine::Bounds Get() const override { return box; }
};

// The content's camera rig under a scene root with Engine3D (which fills the layer tables),
// ticking 0.01 s frames. The pivot is pitched 45 degrees and the camera sits 20 behind it.
class CameraRigFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::ShaderGlobals::Reset();
        Engine::Time::SetTimeScale(kHundredthScale);
        ASSERT_TRUE(FrameworkTypes::RegisterComponents(app.Components()));
        app.Scenes().SetActiveScene(scene);
        view = scene->CreateGameObject("Engine3D")->AddComponent<Rendering::Engine3D>();
        Engine::GameObject* object = app.Scenes().Instantiate("Camera/CameraRig");
        ASSERT_NE(object, nullptr);
        rig = object->GetComponent<CameraContainer>();
        ASSERT_NE(rig, nullptr);
        view->containerCamera = rig;
        camera = rig->mainCamera.Get();
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override
    {
        Engine::Time::SetTimeScale(1.0f);
        Rendering::EngineConfig::Reset();
        CameraContainer::OnWorldPointFloorChanged.Clear();
        Engine::ShaderGlobals::Reset();
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    // A box collider on the named layer, centred at `center`.
    Engine::GameObject* Box(const char* name, Rendering::EngineConfig::ENVIRONMENT layer, glm::vec3 center,
                            glm::vec3 size)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->SetLayer(Rendering::Engine3DLayer::GetLayerIndex(layer));
        object->GetTransform().SetPosition(center);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object;
    }
    glm::vec3 RigPosition() const { return rig->GetTransform()->Position(); }
    float Pitch() const { return rig->pivot->EulerAngles().x; }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Room");
    Rendering::Engine3D* view = nullptr;
    CameraContainer* rig = nullptr;
    Engine::Camera* camera = nullptr;
};

} // namespace Brasswick::Camera::Tests
