// The interactive objects' own per-frame work, one case per kind of object.
// - platforms: the room of placed things ("TestPlacementZones"), set up as a room is, with its
//   flying platform (its next route drawn) and its emerging platform, both moving with their move
//   sounds following them: one frame of both platforms' own updates. Goal: under 1 % of a 33 ms
//   frame.
// - turrets: ten shipped rotating turrets on a row of cells of the battle room, lit and sweeping:
//   one frame of their sweep tweens and of the sounds they carry. Goal: under 1 % of a 33 ms frame.
// Counters: frame_pct, the share of a 33 ms frame one run takes.

#include "BattleBenchRoom.h"
#include "BenchBattle.h"

#include "blackbox/BlackboxManager.h"
#include "entities/EmergePlatform.h"
#include "entities/FlyingPlatform.h"
#include "framework/Libraries/VFXLibrary.h"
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
#include <vector>
#include <memory>

namespace {

namespace E = Cindral::Dungeon::Entities;

constexpr double kFrame = 1.0 / 30.0;

// The frame loop's call of a platform's own update, which the component keeps to the loop.
template <class Platform>
struct FrameOf : Platform {
    using Platform::Update;
};

struct PlatformRoom : BenchBattle {
    E::FlyingPlatform* flying = nullptr;
    E::EmergePlatform* emerge = nullptr;

    PlatformRoom() : BenchBattle("TestPlacementZones")
    {
        // The task manager loads the mission's configuration, with the effect library.
        scene->CreateGameObject("Blackbox")->AddComponent<Cindral::Dungeon::Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 300 && !Brasswick::Libraries::VFXLibrary::Instance(); ++frame) app.Tick();
        for (auto* platform : Brasswick::Engine::GameObject::FindObjectsOfType<E::FlyingPlatform>()) flying = platform;
        for (auto* platform : Brasswick::Engine::GameObject::FindObjectsOfType<E::EmergePlatform>()) emerge = platform;
        if (!flying || !emerge) return;
        Brasswick::Engine::GameObject* room = flying->GetGameObject();
        while (room->Parent()) room = room->Parent();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        app.Tick();
        flying->UpdatePath();
        flying->StartMove();
        emerge->StartMove();
    }
};

void BM_PlatformsFrame(benchmark::State& state)
{
    PlatformRoom room;
    if (!room.flying || !room.emerge) {
        state.SkipWithError("the room has not both platforms");
        return;
    }
    void (E::FlyingPlatform::*flyingUpdate)() = &FrameOf<E::FlyingPlatform>::Update;
    void (E::EmergePlatform::*emergeUpdate)() = &FrameOf<E::EmergePlatform>::Update;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        (room.flying->*flyingUpdate)();
        (room.emerge->*emergeUpdate)();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frame_pct"] = state.iterations() ? 100.0 * seconds / static_cast<double>(state.iterations()) / kFrame : 0.0;
    state.counters["segments"] = static_cast<double>(room.flying->GetVfxPaths().size());
}
BENCHMARK(BM_PlatformsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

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
