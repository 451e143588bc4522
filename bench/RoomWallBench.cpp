#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/RoomWallObject.h"
#include "tasks/exploration/RoomWalls.h"

#include <benchmark/benchmark.h>

#include <glm/trigonometric.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

using namespace Brasswick;
using Cindral::Dungeon::Exploration::RoomWallObject;

namespace {

constexpr int kWalls = 200;

// One frame of the walls' check in a battle room of 200 walls on a ring of radius 30, every
// other one facing the centre (shown) and the others facing out (hidden), all seen, while the
// battle camera circles within 2 of the centre: no wall crosses a threshold, so no colours are
// handed over. The frame budget is 33 ms; the goal is under 1 % of it (330 us).
void BM_RoomWallsCheck200(benchmark::State& state)
{
    Engine::Application app(std::filesystem::temp_directory_path());
    Engine::Scene* scene = app.Scenes().CreateScene("Sethnar_Fight_Bench");

    Engine::GameObject* viewObject = scene->CreateGameObject("BattleView");
    auto* view = viewObject->AddComponent<Rendering::Engine3D>();
    Engine::GameObject* rigObject = viewObject->CreateChild("CameraRig");
    auto* rig = rigObject->AddComponent<Camera::CameraContainer>();
    Engine::GameObject* cameraObject = rigObject->CreateChild("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    rig->mainCamera = camera;
    view->containerCamera = rig;
    Cindral::Dungeon::Battle::BattleManager::engine3D = view;

    const auto model = Engine::MeshPrimitives::Box({4.0f, 3.0f, 0.5f});
    Engine::GameObject* walls = scene->CreateGameObject("Walls");
    walls->SetActive(false);
    for (int i = 0; i < kWalls; ++i) {
        Engine::GameObject* wall = walls->CreateChild("Wall");
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kWalls);
        wall->GetTransform().SetPosition({30.0f * std::sin(angle), 0.0f, 30.0f * std::cos(angle)});
        // +z toward the centre for even walls, away from it for odd ones.
        const float yaw = glm::degrees(angle) + (i % 2 == 0 ? 180.0f : 0.0f);
        wall->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        wall->AddComponent<Engine::MeshFilter>()->SetSharedMesh(model);
        wall->AddComponent<Engine::MeshRenderer>();
    }
    walls->AddComponent<Cindral::Dungeon::Exploration::RoomWalls>();
    walls->SetActive(true);
    const std::vector<RoomWallObject*> checked = walls->GetComponentsInChildren<RoomWallObject>();
    // As the frame's drawing would leave them: every wall seen.
    for (RoomWallObject* wall : checked) wall->meshRenderer->SetVisible(true);

    const auto uploads = [&checked] {
        std::uint64_t sum = 0;
        for (const RoomWallObject* wall : checked) sum += wall->OwnMesh()->ColorsRevision();
        return sum;
    };
    // The first check brings the even walls to shown; from then on nothing changes.
    for (RoomWallObject* wall : checked) wall->UpdateFade();
    const std::uint64_t before = uploads();

    int frame = 0;
    for (auto _ : state) {
        const float turn = 0.05f * static_cast<float>(frame++);
        rigObject->GetTransform().SetPosition({2.0f * std::sin(turn), 12.0f, 2.0f * std::cos(turn)});
        for (RoomWallObject* wall : checked) wall->UpdateFade();
    }
    const std::uint64_t during = uploads() - before;
    if (during != 0) state.SkipWithError("colours were handed over while no threshold was crossed");
    state.counters["walls"] = static_cast<double>(checked.size());
    state.counters["uploads"] = static_cast<double>(during);
    Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
}
BENCHMARK(BM_RoomWallsCheck200)->Unit(benchmark::kMicrosecond);

} // namespace
