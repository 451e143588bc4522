// The star-god's room in battle: the boss, 4 moving and 4 static fireballs spawned from the
// content set on an open floor, and 4 raised lifts of 3 steps each, all 12 scrolling.
// - One frame of the room: the frame's work of its parts (every step's scroll, the boss's and
//   the eight fireballs' per-frame raise of their sound side), as the application runs it.
//   Goal: under 0.1 % of a 33 ms frame (33 us).
// - One step's scroll over a 33 ms frame and over a 10 s one, each passing the top of the step's
//   run: the wrap is arithmetic, so a frame that wraps the run hundreds of times costs what one
//   that wraps it once does.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/NodeVexilOrrivaxLiftStep.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballMoveableDataBase.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "entities/VexilOrrivaxFireballStaticDataBase.h"
#include "grid/Grid.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "grid/GridRoom.h"
#include "platform/scene/Component.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;

// Calls a component's per-frame update as the application's frame loop does.
struct FrameCaller : Brasswick::Engine::Component {
    static void Run(Brasswick::Engine::Component& component) { (component.*(&FrameCaller::Update))(); }
};

struct OrrivaxRoom : BenchBattle {
    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;
    std::vector<Brasswick::Engine::Component*> units3d;
    std::vector<Entities::NodeVexilOrrivaxLiftStep*> steps;
    std::vector<Entities::NodeVexilOrrivaxFireballStatic*> statics;

    OrrivaxRoom()
    {
        grid = OpenFloor(20, manager);
        units3d.push_back(SpawnOnCell<Entities::VexilOrrivax>(
            app, units, content.FindByName<Entities::VexilOrrivaxDataBase>("VexilOrrivax_Default"), grid->GetNode(10, 10), vexil));
        const auto moveable = content.FindByName<Entities::VexilOrrivaxFireballMoveableDataBase>("VexilOrrivaxFireballMoveable_Default");
        const auto still = content.FindByName<Entities::VexilOrrivaxFireballStaticDataBase>("VexilOrrivaxFireballStatic_Default");
        for (int i = 0; i < 4; ++i) {
            units3d.push_back(SpawnOnCell<Entities::VexilOrrivaxFireballMoveable>(app, units, moveable, grid->GetNode(2 + i * 4, 4), vexil));
            units3d.push_back(SpawnStatic(still, grid->GetNode(2 + i * 4, 16)));
        }
        for (int i = 0; i < 4; ++i) MakeLift(i);
        for (int frame = 0; frame < 3; ++frame) app.Tick();
    }

    // A summoned static fireball: a set-up copy spawned, initialised and put on its cell.
    Brasswick::Engine::Component* SpawnStatic(const std::shared_ptr<Entities::VexilOrrivaxFireballStaticDataBase>& definition,
                                              Grids::GridNode* cell)
    {
        auto entity = std::make_shared<Entities::VexilOrrivaxFireballStatic>();
        entity->RefData(definition);
        auto routine = static_cast<Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app.Tick();
        units.push_back(entity);
        auto* fireball = entity->GetNodeComponent();
        Brasswick::Engine::GameObject* object = fireball->GetGameObject();
        Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        fireball->SetGridNode(cell);
        object->GetTransform().SetPosition(cell->Position());
        object->SetActive(true);
        statics.push_back(fireball);
        return fireball;
    }

    // A raised lift of three steps whose runs of 3 units start a unit apart.
    void MakeLift(int index)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject("Lift" + std::to_string(index));
        auto* lift = object->AddComponent<Entities::NodeVexilOrrivaxLift>();
        lift->baseYPosition = -60.0f;
        Brasswick::Engine::ObjectRef<Entities::NodeVexilOrrivaxLiftStep>* held[] = {&lift->step1, &lift->step2, &lift->step3};
        for (int i = 0; i < 3; ++i) {
            Brasswick::Engine::GameObject* child = scene->CreateGameObject("Step" + std::to_string(i + 1));
            child->GetTransform().SetParent(&object->GetTransform());
            auto* step = child->AddComponent<Entities::NodeVexilOrrivaxLiftStep>();
            step->startLocalPosition = {0.0f, 0.0f, 0.0f};
            step->endLocalPosition = {0.0f, 3.0f, 0.0f};
            child->GetTransform().SetLocalPosition({0.0f, static_cast<float>(i), 0.0f});
            *held[i] = step;
            steps.push_back(step);
        }
        lift->Activate(true);
    }
};

void BM_OrrivaxRoomFrame(benchmark::State& state)
{
    OrrivaxRoom room;
    constexpr float frame = 1.0f / 30.0f;
    for (auto _ : state) {
        for (auto* step : room.steps) step->Scroll(frame);
        for (auto* unit : room.units3d) FrameCaller::Run(*unit);
    }
    int scrolling = 0;
    for (const auto* step : room.steps) scrolling += step->isActive ? 1 : 0;
    state.counters["stepsScrolling"] = scrolling;
    state.counters["unitsAndFireballs"] = static_cast<double>(room.units3d.size());
    int setUp = 0;
    for (const auto* fireball : room.statics) setUp += fireball->GetNodeVexilOrrivaxFireballStaticData()->isSetuped ? 1 : 0;
    state.counters["staticFireballsSetUp"] = setUp;
    state.counters["moveableFireballsAlive"] = Cindral::Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable();
}
BENCHMARK(BM_OrrivaxRoomFrame)->Unit(benchmark::kMicrosecond);

// The argument is the frame's length in milliseconds. The step's run is half a unit, shorter
// than a 33 ms rise (about 1 unit), so every frame of either length passes its top and wraps:
// once or twice at 33 ms, six hundred runs at 10 s.
void BM_OrrivaxLiftStepScroll(benchmark::State& state)
{
    OrrivaxRoom room;
    Entities::NodeVexilOrrivaxLiftStep* step = room.steps.front();
    step->endLocalPosition = {0.0f, 0.5f, 0.0f};
    const float frame = static_cast<float>(state.range(0)) / 1000.0f;
    for (auto _ : state) step->Scroll(frame);
    state.counters["height"] = step->GetTransform()->LocalPosition().y;
}
BENCHMARK(BM_OrrivaxLiftStepScroll)->Arg(33)->Arg(10000)->Unit(benchmark::kNanosecond);

} // namespace
