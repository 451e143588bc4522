/*
 * Times the start of an awakening raise by 0 over a hundred registered objects. The setup puts a
 * BlackboxManager in a scene, fills the static gauge and modifier list of DungeonManager and adds
 * the objects to a static list of Search. Each iteration starts the task as a routine with the
 * clock running, then ticks the application with the clock stopped. The statics outlive the
 * function, so its end resets them.
 */
#include "blackbox/BlackboxManager.h"
#include "entities/INodeAwakable.h"
#include "entities/NodeAttachment.h"
#include "helpers/Search.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace Brasswick::Engine;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Exploration::AWAKE_LEVEL;
using Cindral::Dungeon::Exploration::DungeonManager;

namespace {

// A map object that wakes and hands out no activation task of its own.
class Awakable : public Cindral::Dungeon::Entities::NodeAttachment, public virtual Cindral::Dungeon::Entities::INodeAwakable {
public:
    AWAKE_LEVEL level = AWAKE_LEVEL::LEVEL_0;
    bool awake = false;

    bool IsAwake() const override { return awake; }
    void SetAwake(bool value) override { awake = value; }
    AWAKE_LEVEL GetAwakeLevel() const override { return level; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }
    // No saved state: the getter returns null and the setter drops what it is given.
    std::shared_ptr<Cindral::Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
};

// A mission at 7 on the gauge (level 1, its modifier in force) with 100 awakable objects of
// levels 0 to 3; a raise by 0 changes no level and walks all of them.
void BM_IncreaseActivationPassOverHundredObjects(benchmark::State& state)
{
    Log::SetStderrEnabled(false);
    // The scene is built in code, so the temporary directory serves as the content root.
    Application app(std::filesystem::temp_directory_path());
    Scene* scene = app.Scenes().CreateScene("Mission");
    scene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
    DungeonManager::dungeonAwakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
    // The gauge must have been created first, since this call goes through the static pointer.
    DungeonManager::dungeonAwakeGauge->SetAwakeValue(7);
    DungeonManager::SetDungeonModifiers(
        DungeonManager::ModifierList{std::make_shared<Cindral::Dungeon::Exploration::DungeonModifier>()});
    for (int index = 0; index < 100; ++index) {
        auto* object = scene->CreateGameObject("Awakable " + std::to_string(index))->AddComponent<Awakable>();
        // The remainder spreads the levels evenly, 25 objects each: 0, 4, 8 and so on get level 0,
        // and 3, 7, 11 get level 3.
        object->level = static_cast<AWAKE_LEVEL>(index % 4);
        Cindral::Config::Search::INodeAwakables.Add(object);
    }
    for (auto _ : state) {
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskDungeonAwakeIncrease>(0)));
        // Only the start call is timed; work the routine leaves for a later frame runs in this
        // tick, off the clock.
        state.PauseTiming();
        app.Tick();
        state.ResumeTiming();
    }
    state.counters["objects"] = 100;
    // The list holds raw pointers to components of the scene, so it is emptied while the
    // application is still alive.
    Cindral::Config::Search::Clear();
    DungeonManager::Clean();
}
BENCHMARK(BM_IncreaseActivationPassOverHundredObjects)->Unit(benchmark::kMicrosecond);

} // namespace
