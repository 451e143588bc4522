#include "BattleBenchRoom.h"

#include "entities/IEntity.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"
#include "entities/VexilTurret.h"
#include "entities/VexilTurretDataBase.h"
#include "platform/tweens/TweenEngine.h"
#include "platform/tweens/Tweens.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr float kDelta = 1.0f / 30.0f;
constexpr int kTurrets = 10;

// The battle room with ten shipped turrets on a row of cells, lit and sweeping.
class TurretStage : public BattleBenchRoom {
public:
    std::vector<Cindral::Dungeon::Entities::NodeVexilTurretModel*> models;

    bool Build()
    {
        namespace E = Cindral::Dungeon::Entities;
        if (!Load()) return false;
        const auto definition = content.FindByName<E::VexilTurretDataBase>("VexilTurret_Default");
        if (!definition) return Fail("no VexilTurret_Default");
        for (int i = 0; i < kTurrets; ++i) {
            auto entity = std::make_shared<E::VexilTurret>();
            entity->RefData(definition);
            auto routine = static_cast<E::IEntity&>(*entity).Spawn();
            while (routine.MoveNext()) app->Tick();
            units.push_back(entity);
            E::NodeVexilTurret* turret = entity->GetNodeComponent();
            GridNode* cell = grid->GetNode(4 + i, 10);
            if (!turret || !cell) return Fail("a turret was not placed");
            Brasswick::Engine::GameObject* object = turret->GetGameObject();
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
            turret->SetGridNode(cell);
            turret->SetPosition(cell->Position());
            object->GetTransform().SetPosition(cell->Position());
            object->SetActive(true);
            app->Tick();
            if (!turret->GetModel()) return Fail("a turret has no model");
            turret->SetAwake(true);
            turret->GetModel()->Enable();
            models.push_back(turret->GetModel());
        }
        return true;
    }
};

// The turrets' own work in one frame: their sweep tweens (the only tweens of the stage) and the
// frame's update of the sound each one carries. Target: under 1 % of a 33 ms frame.
void BM_TenTurretsSweepFrame(benchmark::State& state)
{
    TurretStage stage;
    if (!stage.Build()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    Brasswick::Engine::TweenEngine* tweens = Brasswick::Engine::Tweens::Engine();
    if (!tweens) {
        state.SkipWithError("no tween engine");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tweens->Update(kDelta, kDelta);
        for (auto* model : stage.models) model->GetFmodAttachable().OnUpdate.Invoke(kDelta);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["turrets"] = static_cast<double>(stage.models.size());
    state.counters["frame_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_TenTurretsSweepFrame);

} // namespace
