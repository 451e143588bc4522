// The hover search of the unit interpreter: the ray of the main camera through a pointer
// position, every hit's units collected with their parents, over a battle field of 2,000
// colliders (one ground, 40 units' bodies, 1,959 pieces of scenery). The pointer goes round
// the units' screen points and as many points of open field.
// Goal: one search under 0.1 % of a 33 ms frame (33 us).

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
#include "ui/input/InputInterpreterINodeControllable.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;

constexpr int kUnits = 40;
// The total includes the ground and the unit bodies, so the scenery loop below makes 2000 - 40 - 1
// = 1959 pieces.
constexpr int kColliders = 2000;

// Members are built in declared order and destroyed in reverse, so the application exists before
// the interpreter and outlives it.
struct Field {
    Application app{std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR)};
    Cindral::Dungeon::UI::InputInterpreterINodeControllable units;
    std::vector<glm::vec2> pointer;

    Field()
    {
        // Set before any screen point is computed; the random pointer ranges below repeat this
        // size and must change with it.
        Screen::Resized(1920, 1080);
        Scene* scene = app.Scenes().CreateScene("Battle");
        GameObject* eye = scene->CreateGameObject("Camera");
        eye->GetTransform().SetPosition({0.0f, 18.0f, -22.0f});
        eye->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        eye->AddComponent<Camera>()->isMain = true;

        GameObject* ground = scene->CreateGameObject("Ground");
        ground->SetLayer(Physics::NameToLayer("Ground"));
        // Half the 0.2 height below zero puts the top of the ground at y = 0, where the units
        // stand.
        ground->GetTransform().SetPosition({0.0f, -0.1f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({60.0f, 0.2f, 60.0f});

        // The fixed seed gives the same field on each run with the same standard library, so
        // timings can be compared.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(-20.0f, 20.0f), size(0.3f, 1.5f);
        const int unitLayer = Physics::NameToLayer("Obstacle3");
        std::vector<GameObject*> bodies;
        for (int i = 0; i < kUnits; ++i) {
            GameObject* unit = scene->CreateGameObject("Unit" + std::to_string(i));
            // Eight columns and five rows, 3 units apart and centred on the origin the camera
            // looks at: unit 13 is in column 5, row 1, at x = 4.5, z = -3.
            unit->GetTransform().SetPosition({static_cast<float>(i % 8) * 3.0f - 10.5f, 0.0f,
                                              static_cast<float>(i / 8) * 3.0f - 6.0f});
            unit->AddComponent<Cindral::Dungeon::Entities::NodeVexilWarrior>();
            // The collider sits on a child while the unit component is on its parent, so a hit has
            // to be traced upwards to find its unit.
            GameObject* body = unit->CreateChild("Body");
            body->SetLayer(unitLayer);
            body->GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
            body->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
            bodies.push_back(body);
        }
        const int sceneryLayer = Physics::NameToLayer("GameObj");
        for (int i = 0; i < kColliders - kUnits - 1; ++i) {
            GameObject* piece = scene->CreateGameObject("Scenery" + std::to_string(i));
            piece->SetLayer(sceneryLayer);
            piece->GetTransform().SetPosition({place(random), 0.0f, place(random)});
            piece->AddComponent<BoxCollider>()->SetSize({size(random), size(random), size(random)});
        }
        const Camera* camera = Camera::Main();
        std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
        for (GameObject* body : bodies) {
            // Entries alternate between a body's centre and a random point, 80 in all; a random
            // point may still fall on a unit by chance.
            pointer.push_back(glm::vec2(camera->WorldToScreenPoint(body->GetTransform().Position())));
            pointer.push_back({x(random), y(random)});
        }
        units.cursorScreenPos = pointer.front();
        units.GetObjectsHit();  // the physics grid settles after the placing above
    }
};

Field& TheField()
{
    // Google Benchmark may call the function several times while it settles the iteration count;
    // the static keeps the 2,000 colliders from being built again each time.
    static Field field;
    return field;
}

void BM_HoverSearch(benchmark::State& state)
{
    Field& field = TheField();
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        // The position must be set before the search, and the nearest hit is read after it. The
        // modulo wraps the index, so search 80 uses entry 0 again.
        field.units.cursorScreenPos = field.pointer[i++ % field.pointer.size()];
        field.units.GetObjectsHit();
        found += field.units.NearestHitObject() ? 1 : 0;
        // Keeps the compiler from dropping the search results as unused.
        benchmark::DoNotOptimize(field.units.cachedHitObjects.data());
    }
    // The share of searches that found a unit, from 0 to 1; a value near 0 would show that mostly
    // misses were timed.
    state.counters["foundRate"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HoverSearch);

} // namespace
