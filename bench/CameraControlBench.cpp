#include "CountedAllocations.h"

#include "framework/camera/CameraContainer.h"
#include "framework/input/InputInterpreterUpdate.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/Engine3DLayer.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/window/Screen.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskCameraControl.h"
#include "tasks/exploration/Room.h"
#include "ui/input/InputInterpreterCameraDragAndDrop.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace Brasswick;
using Cindral::Dungeon::Battle::Tasks::TaskCameraControl;

namespace {

using ENV = Rendering::EngineConfig::ENVIRONMENT;

// A battle room's camera: the tactical rig over a floor ringed by 100 camera walls, a battle
// in progress and the camera control dragging.
struct DragScene {
    Engine::Application app{std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR)};
    Engine::Scene* scene = nullptr;
    Camera::CameraContainer* rig = nullptr;
    std::shared_ptr<TaskCameraControl> task;

    DragScene()
    {
        Engine::Screen::SetResolution(1920, 1080, false);
        Engine::Screen::Resized(1920, 1080);
        scene = app.Scenes().CreateScene("Room");
        scene->CreateGameObject("Engine3D")->AddComponent<Rendering::Engine3D>();
        for (int i = 0; i < 100; ++i) {
            const float along = static_cast<float>(i % 25) * 3.2f;
            const glm::vec3 center = i < 25 ? glm::vec3(along, 4, -1) : i < 50 ? glm::vec3(along, 4, 81)
                                   : i < 75 ? glm::vec3(-1, 4, along) : glm::vec3(81, 4, along);
            Engine::GameObject* wall = scene->CreateGameObject("Wall" + std::to_string(i));
            wall->SetLayer(Rendering::Engine3DLayer::GetLayerIndex(ENV::CameraWall));
            wall->GetTransform().SetPosition(center);
            wall->AddComponent<Engine::BoxCollider>()->SetSize({3.2f, 8, 0.5f});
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
        rig = root->AddComponent<Camera::CameraContainer>();
        rig->pivot = &pivot->GetTransform();
        rig->mainCamera = camera;
        root->SetActive(true);
        // A room without content only marks the battle as running; its complaint is not the
        // measure's concern.
        Engine::Log::SetEnabled(false);
        Cindral::Dungeon::Battle::BattleManager::room =
            scene->CreateGameObject("Battle room")->AddComponent<Cindral::Dungeon::Exploration::Room>();
        app.Tick();
        task = std::make_shared<TaskCameraControl>(rig);
        task->EnableControlCamera();
        Engine::Log::SetEnabled(true);
    }
    ~DragScene() { Cindral::Dungeon::Battle::BattleManager::room = nullptr; }
};

// The pointer swings back and forth across the screen, so every frame has new positions and
// both floor rays are cast.
glm::vec2 PointerAt(int frame)
{
    const int step = frame % 40;
    const float x = 700.0f + 12.0f * static_cast<float>(step < 20 ? step : 40 - step);
    return {x, 540.0f + 0.5f * static_cast<float>(step)};
}

// One frame of the active camera control during a drag: the drag's step, then the frame's
// update (momentum, the two floor points under the pointer, the rig's translation with its
// bounds and camera-wall test). The goal is under 1 % of a 33 ms frame (330 us), with no heap
// allocation.
void BM_CameraControlDragFrame(benchmark::State& state)
{
    DragScene drag;
    Engine::Time::BeginFrame(1.0f / 30.0f, 0.0);
    int frame = 0;
    const long long before = countedAllocations.load();
    int moved = 0;
    for (auto _ : state) {
        const glm::vec3 at = drag.rig->GetTransform()->Position();
        drag.task->OnDraggingMove(PointerAt(frame + 1), PointerAt(frame));
        ++frame;
        drag.task->OnUpdate();
        if (drag.rig->GetTransform()->Position() != at) ++moved;
    }
    state.counters["allocs/frame"] = static_cast<double>(countedAllocations.load() - before) / static_cast<double>(frame);
    // The share of frames that panned the rig: the measured frames do the whole work.
    state.counters["moved/frame"] = static_cast<double>(moved) / static_cast<double>(frame);
}
BENCHMARK(BM_CameraControlDragFrame)->Unit(benchmark::kMicrosecond);

// The same frame heard through the interpreters' events, as the camera context raises them.
void BM_CameraControlDragFrameThroughEvents(benchmark::State& state)
{
    DragScene drag;
    Cindral::Dungeon::UI::InputInterpreterCameraDragAndDrop dragInput;
    Input::InputInterpreterUpdate update;
    dragInput.OnDragging.Add({drag.task.get(), &TaskCameraControl::OnDraggingMove});
    update.OnUpdate.Listen({drag.task.get(), &TaskCameraControl::OnUpdate});
    Engine::Time::BeginFrame(1.0f / 30.0f, 0.0);
    int frame = 0;
    const long long before = countedAllocations.load();
    for (auto _ : state) {
        dragInput.OnDragging.Invoke(PointerAt(frame + 1), PointerAt(frame));
        ++frame;
        update.OnUpdate.Dispatch();
        benchmark::DoNotOptimize(drag.rig->GetTransform()->Position());
    }
    state.counters["allocs/frame"] = static_cast<double>(countedAllocations.load() - before) / static_cast<double>(frame);
}
BENCHMARK(BM_CameraControlDragFrameThroughEvents)->Unit(benchmark::kMicrosecond);

} // namespace
