#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// 5,000 boxes of 0.5 to 2 units, turned at random, over a 120 x 120 field, and 256 sight lines
// of 30 units between points 0 to 2 units up, as the battle's line-of-sight tests cast them.
// The goal: a ray cast through the grid at most a tenth of testing every box.
struct Field {
    Application app{std::filesystem::temp_directory_path()};
    std::vector<Collider*> boxes;
    std::vector<Ray> rays;

    Field()
    {
        Scene* scene = app.Scenes().CreateScene("Bench");
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(-60.0f, 60.0f), size(0.5f, 2.0f), height(0.0f, 2.0f),
            turn(0.0f, 360.0f), unit(-1.0f, 1.0f);
        for (int i = 0; i < 5000; ++i) {
            GameObject* object = scene->CreateGameObject("Box" + std::to_string(i));
            object->GetTransform().SetPosition({place(random), height(random), place(random)});
            object->GetTransform().SetEulerAngles({0.0f, turn(random), 0.0f});
            auto* box = object->AddComponent<BoxCollider>();
            box->SetSize({size(random), size(random), size(random)});
            boxes.push_back(box);
        }
        for (int i = 0; i < 256; ++i) {
            const glm::vec3 direction = glm::normalize(glm::vec3(unit(random), unit(random) * 0.05f, unit(random)));
            rays.push_back(Ray{{place(random), height(random), place(random)}, direction});
        }
        RaycastHit warm;
        Physics::Raycast(rays[0], warm, 30.0f);  // the grid settles after the moves above
    }
};

Field& TheField()
{
    static Field field;
    return field;
}

void BM_RaycastFirstHitGrid(benchmark::State& state)
{
    Field& field = TheField();
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::Raycast(field.rays[i++ % field.rays.size()], hit, 30.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastFirstHitGrid);

void BM_RaycastAllHitsGrid(benchmark::State& state)
{
    Field& field = TheField();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::RaycastAll(field.rays[i++ % field.rays.size()], 30.0f));
    }
}
BENCHMARK(BM_RaycastAllHitsGrid);

// A ground probe: straight down from height 100 onto the field.
void BM_RaycastDownGrid(benchmark::State& state)
{
    Field& field = TheField();
    std::size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = field.rays[i++ % field.rays.size()];
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(Ray{ray.origin + glm::vec3(0, 100, 0), {0, -1, 0}}, hit, 200.0f));
    }
}
BENCHMARK(BM_RaycastDownGrid);

// A line attack's sweep: a ball of radius 0.2 along a sight line, every hit.
void BM_SphereCastAllGrid(benchmark::State& state)
{
    Field& field = TheField();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::SphereCastAll(field.rays[i++ % field.rays.size()], 0.2f, 30.0f));
    }
}
BENCHMARK(BM_SphereCastAllGrid);

// The first query after anything moved re-reads every collider's transform (5,000 here):
// the cost a frame pays once when units or animations moved.
void BM_RaycastAfterAMove(benchmark::State& state)
{
    Field& field = TheField();
    std::size_t i = 0;
    Transform* moving = field.boxes[0]->GetTransform();
    const glm::vec3 home = moving->Position();
    for (auto _ : state) {
        moving->SetPosition(home + glm::vec3(0.0f, 0.0f, (i % 2) ? 0.01f : 0.0f));
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(field.rays[i++ % field.rays.size()], hit, 30.0f));
    }
    moving->SetPosition(home);
}
BENCHMARK(BM_RaycastAfterAMove)->Unit(benchmark::kMicrosecond);

// The baseline: the same sight lines tested against every box.
void BM_RaycastEveryBox(benchmark::State& state)
{
    Field& field = TheField();
    std::size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = field.rays[i++ % field.rays.size()];
        float best = 30.0f;
        Collider* nearest = nullptr;
        for (Collider* box : field.boxes) {
            float distance;
            glm::vec3 normal;
            if (box->RaycastShape(ray.origin, ray.direction, best, distance, normal)) {
                best = distance;
                nearest = box;
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
}
BENCHMARK(BM_RaycastEveryBox);

} // namespace
