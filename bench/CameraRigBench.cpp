#include "framework/camera/CameraContainer.h"
#include "framework/camera/IBoundable.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/Engine3DLayer.h"
#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

using namespace Brasswick;

namespace {

using ENV = Rendering::EngineConfig::ENVIRONMENT;

// The rig's frame step, reachable from here.
class BenchRig : public Camera::CameraContainer {
public:
    using CameraContainer::LateUpdate;
};

struct RoomBounds : Camera::IBoundable {
    Engine::Bounds Get() const override
    {
        Engine::Bounds box;
        box.SetMinMax({0, -1, 0}, {80, 1, 80});
        return box;
    }
};

void Box(Engine::Scene& scene, int number, ENV layer, glm::vec3 center, glm::vec3 size)
{
    std::string name = "Box";
    name.append(std::to_string(number));
    Engine::GameObject* object = scene.CreateGameObject(std::move(name));
    object->SetLayer(Rendering::Engine3DLayer::GetLayerIndex(layer));
    object->GetTransform().SetPosition(center);
    object->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

// One frame of the tactical rig over a room of 2,000 box colliders: a 40 x 40 floor of 2 m
// ground tiles at uneven heights, 300 obstacle crates and 100 camera walls around and across
// the room. Each frame the rig follows a target circling the room and zooms in and out, so it
// runs the listener, following, a zoom step, the bounds, the wall line test and the 10-hit
// ground ray. The goal is under 1 % of a 33 ms frame (330 us).
void BM_CameraRigFrame(benchmark::State& state)
{
    Engine::Application app(std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR));
    Engine::Scene* scene = app.Scenes().CreateScene("Room");
    scene->CreateGameObject("Engine3D")->AddComponent<Rendering::Engine3D>();
    int count = 0;
    for (int x = 0; x < 40; ++x) {
        for (int z = 0; z < 40; ++z) {
            const float top = 0.1f * static_cast<float>((x * 7 + z * 3) % 5);
            Box(*scene, count++, ENV::Ground, {x * 2.0f + 1.0f, top - 0.5f, z * 2.0f + 1.0f},
                {2, 1, 2});
        }
    }
    for (int i = 0; i < 300; ++i) {
        Box(*scene, count++, ENV::Obstacle1,
            {static_cast<float>((i * 37) % 80), 0.75f, static_cast<float>((i * 53) % 80)}, {1.5f, 1.5f, 1.5f});
    }
    for (int i = 0; i < 100; ++i) {
        const float along = static_cast<float>(i % 25) * 3.2f;
        const glm::vec3 center = i < 25 ? glm::vec3(along, 4, -1) : i < 50 ? glm::vec3(along, 4, 81)
                               : i < 75 ? glm::vec3(-1, 4, along) : glm::vec3(81, 4, along);
        Box(*scene, count++, ENV::CameraWall, center, {3.2f, 8, 0.5f});
    }

    Engine::GameObject* root = scene->CreateGameObject("CameraRig");
    root->SetActive(false);
    root->GetTransform().SetPosition({40, 0, 40});
    Engine::GameObject* pivot = root->CreateChild("Pivot");
    pivot->GetTransform().SetLocalEulerAngles({50, 30, 0});
    Engine::GameObject* eye = pivot->CreateChild("MainCamera");
    eye->GetTransform().SetLocalPosition({0, 0, -25});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 30.0f;
    Engine::GameObject* listener = root->CreateChild("Listener");
    auto* rig = root->AddComponent<BenchRig>();
    rig->pivot = &pivot->GetTransform();
    rig->mainCamera = camera;
    rig->fmodListenerTarget = listener;
    root->SetActive(true);
    RoomBounds bounds;
    rig->SetBounds(&bounds);
    float angle = 0.0f;
    rig->Follow([&angle] { return glm::vec3(40 + 30 * std::cos(angle), 0, 40 + 30 * std::sin(angle)); }, 1.0f);
    app.Tick();

    int frame = 0;
    for (auto _ : state) {
        angle += 0.01f;
        if (++frame % 40 == 0) rig->ZoomTo(frame % 80 == 0 ? -40.0f : -12.0f, 0.5f);
        rig->LateUpdate();
        benchmark::DoNotOptimize(rig->GetTransform()->Position());
    }
    rig->SetBounds(nullptr);
    state.counters["colliders"] = static_cast<double>(app.Physics().ColliderCount());
}
BENCHMARK(BM_CameraRigFrame)->Unit(benchmark::kMicrosecond);

} // namespace
