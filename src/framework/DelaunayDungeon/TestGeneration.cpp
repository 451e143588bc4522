/*
 * Runs the generator in an endless loop and mirrors its cells as cubes. Run reseeds the random
 * generator, builds a new DelaunayGeneration and waits for it, while Update copies the cell
 * positions to the cubes, so the separation can be watched as it happens. cachedCells links the
 * two through raw Cell pointers, which rely on the current generation to keep the cells alive.
 */
#include "framework/DelaunayDungeon/TestGeneration.h"

#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/DelaunayGeneration.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"


namespace Brasswick::DelaunayDungeon {

TestGeneration::TestGeneration() = default;

// Defined where DelaunayGeneration is a complete type, which the unique_ptr member needs to delete
// it.
TestGeneration::~TestGeneration() = default;

void TestGeneration::LoadFields(const Engine::FieldReader& fields)
{
    cube1x1 = fields.GetString("cube1x1", cube1x1);
    seed = fields.GetInt("seed", seed);
}

void TestGeneration::Start() { StartRoutine(Run()); }

void TestGeneration::Update()
{
    for (const auto& [cube, cell] : cachedCells) {
        cube->GetTransform().SetPosition({cell->position.x, cell->position.y, 0.0f});
    }
}

Engine::Routine TestGeneration::Run()
{
    for (;;) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        Engine::Log::Info("Room graph test seed: " + std::to_string(seed));
        // Has to come before generation is replaced: the old cells can die with it, and Update
        // would still reach them through cachedCells.
        ClearCubes();
        generation = std::make_unique<DelaunayGeneration>(15, 6, 5, 4, false);
        generation->SetSeed(seed);
        for (const auto& cell : generation->GetCells()) AddCube(cell, false);
        for (const auto& cell : generation->GetRandomCells()) AddCube(cell, true);

        // Waits one frame after each step, which gives Update the chance to show the passes in
        // between.
        co_yield generation->StartGeneration(1);

        const auto& cells = generation->GetAllCells();
        for (const auto& a : cells) {
            for (const auto& b : cells) {
                if (a != b && a->Contains(b->bounds)) {
                    Engine::Log::Error(Vertex::PositionText(a->position) + " " + Vertex::PositionText(b->position));
                }
            }
        }
        generation->DrawEdges();
        co_yield Engine::WaitForSeconds(2.0f);
        generation->Destroy();
        ++seed;
    }
}

void TestGeneration::ClearCubes()
{
    for (const auto& [cube, cell] : cachedCells) Engine::GameObject::Destroy(cube);
    cachedCells.clear();
}

void TestGeneration::AddCube(const std::shared_ptr<Cell>& cell, bool filler)
{
    // Without a template or a running application the generation still runs and logs, just without
    // cubes.
    if (cube1x1.empty() || !Engine::Application::Current()) return;
    Engine::GameObject* cube = Engine::Application::Current()->Scenes().Instantiate(cube1x1, GetGameObject());
    if (!cube) return;
    // Room cubes are drawn one unit smaller, 5 for a size of 6, which leaves a visible gap between
    // touching rooms; fillers keep their full size.
    const float shrink = filler ? 0.0f : 1.0f;
    cube->GetTransform().SetLocalScale(
        {static_cast<float>(cell->sizeX) - shrink, static_cast<float>(cell->sizeY) - shrink, 1.0f});
    if (filler) {
        if (auto* renderer = cube->GetComponent<Engine::MeshRenderer>()) {
            if (auto material = renderer->GetMaterial()) material->SetColor("_Color", {1.0f, 0.0f, 0.0f, 1.0f});
        }
    }
    cell->SetGameObject(cube);
    cachedCells[cube] = cell.get();
}

} // namespace Brasswick::DelaunayDungeon
