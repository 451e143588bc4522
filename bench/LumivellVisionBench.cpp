// The data-net overlay's ShowUi on a battle of 40 destroyables (30 enemy warriors, 10 of the
// player's), the 10 of the player's holding a taunt of reach 3 and a defensive link to one
// another, so the enemies near them get aim lines: health, names, lines, links and loops are
// queued, each effect made from its template. Only ShowUi is timed; the hide, the play-out of
// the queued steps and the clean-up run outside the clock.
// Goal: under 2 % of a 33 ms frame (660 us).

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "data/BuffAggro.h"
#include "data/BuffContainer.h"
#include "data/BuffDefensiveMatrix.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "grid/Grid.h"
#include "saves/UniqueId.h"
#include "tasks/mission/SoundLibrary.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "vfx/VFX.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Cindral::Dungeon;

struct Overlay : BenchBattle {
    Grids::Grid grid{30, 30};
    std::shared_ptr<UnitTurn::Tasks::TaskINodeSkillableLumivellVision> vision;

    Overlay()
    {
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app.Tick();
        auto* effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        effects->lumivellTrigger = "Effects/VFX/lumivellTrigger";
        effects->attackLine = "Effects/VFX/attackLine";
        effects->defensiveLine = "Effects/VFX/defensiveLine";
        effects->tauntAreaLoop = "Effects/VFX/tauntAreaLoop";
        scene->CreateGameObject("SoundLibrary")->AddComponent<Brasswick::Sound::SoundLibrary>();
        auto* view = scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
        view->containerCamera = app.Scenes().Instantiate("Camera/CameraRig")->GetComponent<Brasswick::Camera::CameraContainer>();
        Battle::BattleManager::engine3D = view;

        const auto definition = content.FindByName<Entities::VexilWarriorDataBase>("Vexil Warrior");
        std::vector<Entities::NodeVexilWarrior*> guards;
        for (int i = 0; i < 40; ++i) {
            const bool ours = i % 4 == 0;
            auto* unit = SpawnOnCell<Entities::VexilWarrior>(app, units, definition, grid.GetNode(i % 10 * 3, i / 10 * 3),
                                                             ours ? cindral : vexil);
            unit->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 5);
            if (ours) guards.push_back(unit);
        }
        for (std::size_t i = 0; i < guards.size(); ++i) {
            Entities::NodeVexilWarrior* guarded = guards[(i + 1) % guards.size()];
            auto* identity = guarded->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
            if (!identity) identity = guarded->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
            Cindral::Config::Search::Nodes.Remove(guarded->Get());
            identity->OverrideGuid(Brasswick::Engine::Guid::New());
            Cindral::Config::Search::Nodes.Add(guarded->Get());
        }
        for (std::size_t i = 0; i < guards.size(); ++i) {
            auto taunt = std::make_shared<Data::BuffAggro>();
            taunt->aggroRange = 3.0f;
            auto link = std::make_shared<Data::BuffDefensiveMatrix>();
            link->SetTarget(guards[(i + 1) % guards.size()]);
            guards[i]->GetBuffs().Add(link);
            guards[i]->GetBuffs().Add(taunt);
        }
        vision = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableLumivellVision>(guards.front());
    }
    ~Overlay() { Battle::BattleManager::engine3D = nullptr; }

    // Hides the view, plays the queued steps out and destroys every effect left.
    void Reset()
    {
        vision->HideUi();
        for (int frame = 0; frame < 5 && !Blackbox::BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app.Tick();
        for (auto* effect : Brasswick::Engine::GameObject::FindObjectsOfType<Effects::VFX>()) effect->Destroy();
        app.Tick();
    }
};

void BM_LumivellShowUi(benchmark::State& state)
{
    Overlay overlay;
    for (auto _ : state) {
        overlay.vision->ShowUi();
        state.PauseTiming();
        overlay.Reset();
        state.ResumeTiming();
    }
    state.counters["aimLines"] = static_cast<double>(overlay.vision->GetAggroLines().size());
    state.counters["links"] = static_cast<double>(overlay.vision->GetDefensiveLines().size());
}
BENCHMARK(BM_LumivellShowUi)->Unit(benchmark::kMicrosecond);

} // namespace
