/*
 * Times one frame of unit movement and animation steps with Google Benchmark. One scene with 40
 * units is built once; every iteration then refills the same timeline with a move step and a
 * trigger step per unit. That refill and the first frame, in which the steps start, run with the
 * clock paused, so the second frame alone is timed. In it the animator end events come first, then
 * the timeline update, then the tween update, all on the calling thread.
 */
#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "boot/GameTypes.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/TweenEngine.h"
#include "scene/StateMachineEvent.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepINodeMove.h"

#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
using Cindral::Dungeon::Entities::Node;
using Cindral::Dungeon::Entities::NodeConfig;
using Cindral::Dungeon::Timelines::StepINodeAnimateState;
using Cindral::Dungeon::Timelines::StepINodeMove;

namespace {

constexpr int UNITS = 40;
constexpr int PATH_POINTS = 10;
// The timeline and the tweens are both advanced by this same step, about 33.3 ms, so the two stay
// in time with each other.
constexpr float FRAME = 1.0f / 30.0f;

std::filesystem::path ContentDir()
{
    return std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR);
}

// The lane of index k: the layers in order, three sub-lanes each.
void Append(Cindral::Dungeon::Blackbox::Timelines::Timeline& timeline, std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep> step,
            int k)
{
    // Integer division picks the layer and the remainder the sub-lane: k = 40, the first trigger
    // step, lands on layer 13, sub-lane 1. The largest k is 79, giving layer 26, so LAYERS needs
    // at least 27 entries; raising UNITS raises that need.
    timeline.Append(std::move(step), TimelineConfig::LAYERS[static_cast<std::size_t>(k / 3)],
                    TimelineConfig::SUB_LAYERS[static_cast<std::size_t>(k % 3)]);
}

// 40 two-model units walking 10-point paths facing the way, each on its own lane, and 40
// waiting trigger steps on 40 more lanes; in the measured frame each of 40 controllers leaves
// its hooked state (every waiting step hears every end), then the timeline and the tweens run
// that frame. The goal: under 2 % of a 33 ms frame (660 us).
void BM_UnitStepsFrame(benchmark::State& state)
{
    Brasswick::Engine::Log::SetStderrEnabled(false);
    Brasswick::Engine::Application app(ContentDir());
    Cindral::Boot::GameTypes::RegisterComponents(app.Components());
    Cindral::Boot::GameTypes::RegisterStateBehaviours(app.Animation().Hooks());
    Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    app.Scenes().SetActiveScene(scene);
    scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
    std::vector<Node*> units;
    std::vector<Brasswick::Engine::Animator*> enders;
    for (int i = 0; i < UNITS; ++i) {
        Brasswick::Engine::GameObject* object = app.Scenes().Instantiate("Entities/StepTwinUnit");
        object->SetName("Unit" + std::to_string(i));
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        units.push_back(object->GetComponent<Node>());
    }
    app.Tick();
    // Only the first model of each unit is taken, so two-model units still give 40 end events and
    // not 80.
    for (Node* unit : units) enders.push_back(unit->GetNodeRenderer()->GetModels().front()->Animator());
    // The reference is taken once and kept for all iterations, which works because Destroy and
    // Initialize act on this same object.
    Cindral::Dungeon::Blackbox::Timelines::Timeline& timeline = *BlackboxManager::GetTimeline();
    Brasswick::Engine::TweenEngine& tweens = app.Tweens();

    for (auto _ : state) {
        state.PauseTiming();
        // Steps and tweens of the previous iteration are cleared first, or the load would grow
        // with the iteration count.
        timeline.Destroy();
        timeline.Initialize();
        tweens.KillAll();
        for (int i = 0; i < UNITS; ++i) {
            const glm::vec3 start(static_cast<float>(i) * 3.0f, 0.0f, 0.0f);
            // The previous iteration has moved the unit, so it is put back where its new path
            // begins.
            units[static_cast<std::size_t>(i)]->GetGameObject()->GetTransform().SetPosition(start);
            std::vector<glm::vec3> path;
            for (int p = 1; p <= PATH_POINTS; ++p) {
                // The x offset alternates between 1 and 0 while z grows by 1, so the walk turns at
                // each point: unit 2 starts at (6, 0, 0) and goes to (7, 0, 1), (6, 0, 2), (7, 0,
                // 3) and so on.
                path.push_back(start + glm::vec3(static_cast<float>(p % 2), 0.0f, static_cast<float>(p)));
            }
            Append(timeline, std::make_shared<StepINodeMove>(units[static_cast<std::size_t>(i)], path, 3.0f, true), i);
            Append(timeline,
                   std::make_shared<StepINodeAnimateState>(units[static_cast<std::size_t>(i)], NodeConfig::TRIGGER::Attack_Melee, false),
                   UNITS + i);
        }
        // The frame that starts them all.
        timeline.Update(FRAME);
        tweens.Update(FRAME, FRAME);
        state.ResumeTiming();

        // With 40 events and 40 waiting steps this makes up to 1,600 handler calls, so its cost
        // can grow with the square of UNITS.
        for (Brasswick::Engine::Animator* animator : enders) Cindral::Scene::StateMachineEvent::OnEnd.Invoke(animator);
        timeline.Update(FRAME);
        tweens.Update(FRAME, FRAME);
    }
    state.counters["units"] = UNITS;
}
BENCHMARK(BM_UnitStepsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
