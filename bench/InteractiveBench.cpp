// The interactive objects' own per-frame work, one case per kind of object.
// - platforms: the room of placed things ("TestPlacementZones"), set up as a room is, with its
//   flying platform (its next route drawn) and its emerging platform, both moving with their move
//   sounds following them: one frame of both platforms' own updates. Goal: under 1 % of a 33 ms
//   frame.
// Counters: frame_pct, the share of a 33 ms frame one run takes.

#include "BenchBattle.h"

#include "blackbox/BlackboxManager.h"
#include "entities/EmergePlatform.h"
#include "entities/FlyingPlatform.h"
#include "framework/Libraries/VFXLibrary.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <benchmark/benchmark.h>

#include <chrono>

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
