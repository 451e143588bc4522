// Screen picking as the input interpreters run it every frame: GetObjectsHit for an interface
// type (the controllable units) with the parent walk on, through the centre of the screen,
// over 500 colliders (one ground, 10 units' bodies standing one behind the other on the ray,
// 489 pieces of scenery beside it). Every search sorts the 11 hits and walks 10 parent chains.
// Goal: one search under 1 % of a 33 ms frame (330 us).

#include "entities/INodeControllable.h"
#include "entities/NodeVexilWarrior.h"
#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/window/Screen.h"
#include "scene/ScreenUtils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;
using Cindral::Dungeon::Entities::INodeControllable;

constexpr int kColliders = 500;
constexpr int kOnRay = 10;

struct Field {
    Application app{std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR)};
    const Camera* camera = nullptr;
    glm::vec2 centre{960.0f, 540.0f};
    std::vector<INodeControllable*> found;

    Field()
    {
        Screen::Resized(1920, 1080);
        Scene* scene = app.Scenes().CreateScene("Battle");
        GameObject* eye = scene->CreateGameObject("Camera");
        eye->GetTransform().SetPosition({0.0f, 0.9f, -30.0f});
        auto* view = eye->AddComponent<Camera>();
        view->isMain = true;
        camera = view;

        GameObject* ground = scene->CreateGameObject("Ground");
        ground->SetLayer(Physics::NameToLayer("Ground"));
        ground->GetTransform().SetPosition({0.0f, -0.1f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({60.0f, 0.2f, 60.0f});

        const int unitLayer = Physics::NameToLayer("Obstacle3");
        for (int i = 0; i < kOnRay; ++i) {
            GameObject* unit = scene->CreateGameObject("Unit" + std::to_string(i));
            unit->GetTransform().SetPosition({0.0f, 0.0f, static_cast<float>(i) * 3.0f - 12.0f});
            unit->AddComponent<Cindral::Dungeon::Entities::NodeVexilWarrior>();
            GameObject* body = unit->CreateChild("Body");
            body->SetLayer(unitLayer);
            body->GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
            body->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        }
        std::mt19937 random(7);
        std::uniform_real_distribution<float> side(2.0f, 25.0f), depth(-25.0f, 25.0f), size(0.3f, 1.5f);
        const int sceneryLayer = Physics::NameToLayer("GameObj");
        for (int i = 0; i < kColliders - kOnRay - 1; ++i) {
            GameObject* piece = scene->CreateGameObject("Scenery" + std::to_string(i));
            piece->SetLayer(sceneryLayer);
            const float x = (i % 2 ? 1.0f : -1.0f) * side(random);
            piece->GetTransform().SetPosition({x, 0.0f, depth(random)});
            piece->AddComponent<BoxCollider>()->SetSize({size(random), size(random), size(random)});
        }
        Search();  // the physics grid settles after the placing above
    }

    void Search()
    {
        found.clear();
        Cindral::Scene::ScreenUtils::GetObjectsHit(camera, centre, true, &found, -1);
    }
};

Field& TheField()
{
    static Field field;
    return field;
}

void BM_GetObjectsHitInterfaceWithParents(benchmark::State& state)
{
    Field& field = TheField();
    for (auto _ : state) {
        field.Search();
        benchmark::DoNotOptimize(field.found.data());
    }
    state.counters["matches"] = static_cast<double>(field.found.size());
}
BENCHMARK(BM_GetObjectsHitInterfaceWithParents);

} // namespace
