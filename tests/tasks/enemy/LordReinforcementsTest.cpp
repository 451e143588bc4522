#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/TestInteractive.h"

#include "blackbox/BlackboxText.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillData.h"
#include "entities/AshbaradPillar.h"
#include "entities/AshbaradPillarDataBase.h"
#include "entities/AshbaradPillarDataMb.h"
#include "entities/EntityLife.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiBossDataBase.h"
#include "entities/KyrathiBossDataMb.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiDrudgeDataBase.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarData.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiBossData.h"
#include "entities/NodeKyrathiDrudge.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "entities/Sarcophagus.h"
#include "entities/SarcophagusDataBase.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "entities/VexilLordSethnarDataMb.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/ListExtensions.h"
#include "gameeffects/GameEffectGridNodeWalkable.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/core/Random.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/enemy/TaskSkillKyrathiBossReinforcement.h"
#include "tasks/enemy/TaskSkillLordAshbaradPillarDestroy.h"
#include "tasks/enemy/TaskSkillLordAshbaradPillarEffect.h"
#include "tasks/enemy/TaskSkillLordSethnarOpenSarcophagusExecute.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/unitturn/SkillTaskTypes.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "timelines/StepNodeTeleport.h"
#include "timelines/StepNodeVexilLordAshbaradRemovePillar.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using HEALTH = Entities::EntityLife::TYPE;
using Cindral::Config::Search;

std::string JoinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += "\n    \"" + line + "\",";
    return text;
}

// The battle room of the skill tests with a turn order, the ability test content (skills and
// units) and the effect library's ability effects.
class LordReinforcementsTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* folder : {"ai", "units"}) {
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        }
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        if (!effects) effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        ASSERT_NE(effects, nullptr);
        effects->genericBuffAdded = "Effects/VFX/genericBuffAdded";
        effects->prayerUsed = "Effects/VFX/genericBuffAdded";
        effects->spawnUnits = "Effects/VFX/genericBuffAdded";
        effects->fireDamage = "Effects/VFX/genericBuffAdded";
        Battle::BattleManager::gridManager = manager;
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    }
    void TearDown() override
    {
        Battle::BattleManager::turnManager = nullptr;
        kept.clear();
        SkillTaskBaseFixture::TearDown();
    }

    template <class E, class D>
    auto* Unit(const std::string& definition, const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), vexil);
        if (!unit) return unit;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }

    // A map object of the content entity on the cell, set up, prepared and initialised, awake.
    template <class Kind, class Definition>
    auto* Place(const char* definition, const std::string& name, int x, int z)
    {
        auto entity = std::make_shared<Kind>();
        entity->RefData(content.Named<Definition>(definition));
        EXPECT_NE(entity->RefData(), nullptr) << definition;
        auto routine = static_cast<Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        kept.push_back(entity);
        auto* node = entity->GetNodeComponent();
        EXPECT_NE(node, nullptr);
        if (!node) return node;
        node->GetGameObject()->SetName(name);
        node->GetGameObject()->GetTransform().SetPosition(grid->GetNode(x, z)->Position());
        Exploration::Tasks::TaskObjectInitialize::Initialize(*node->GetGameObject());
        node->SetPosition(grid->GetNode(x, z)->Position());
        node->player = vexil;
        node->GetGameObject()->SetActive(true);
        app->Tick();
        return node;
    }

    void PlayOut()
    {
        for (int frame = 0; frame < 3000 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    }
    static int Uses(Data::ISkill* skill) { return skill && skill->GetData() ? skill->GetData()->nbUseTotal : -1; }

    Battle::TurnManager* turns = nullptr;
    std::vector<std::shared_ptr<Entities::IEntity>> kept;
};

// ---- The second lord's sarcophagi ----------------------------------------------------------

class SethnarSarcophagusTest : public LordReinforcementsTest {
protected:
    void SetUp() override
    {
        LordReinforcementsTest::SetUp();
        if (HasFatalFailure()) return;
        lord = Unit<Entities::VexilLordSethnar, Entities::VexilLordSethnarDataBase>("TestUnit_VexilLordSethnar", "Sethnar", 12, 3);
        ASSERT_NE(lord, nullptr);
        skill = Give(*lord, "Test Ai Lord Sethnar Sarcophagus");
        ASSERT_NE(skill, nullptr);
        for (int index = 0; index < 5; ++index) {
            coffins.push_back(Place<Entities::Sarcophagus, Entities::SarcophagusDataBase>(
                "Sarcophagus_Default", "Coffin" + std::to_string(index), 4 + 4 * index, 7));
            ASSERT_NE(coffins.back(), nullptr);
            coffins.back()->SetAwake(true);
            coffins.back()->GetNodeSarcophagusData()->maxExecution = 1;
            ASSERT_TRUE(Cindral::Config::SearchINodeInteractiveConstraints::CanExecute(coffins.back())) << index;
        }
        record = std::dynamic_pointer_cast<Entities::NodeVexilLordSethnarData>(lord->Data());
        ASSERT_NE(record, nullptr);
        for (auto* coffin : coffins) record->sarcophagusToOpen.emplace_back(coffin);
        record->nbSarcophagusToOpen = 2;
    }

    std::vector<std::string> Order() const
    {
        std::vector<std::string> names;
        for (const auto& handle : record->sarcophagusToOpen) names.push_back(handle ? handle->GetGameObject()->Name() : "gone");
        return names;
    }

    Entities::NodeVexilLordSethnar* lord = nullptr;
    Data::ISkill* skill = nullptr;
    std::vector<Entities::NodeSarcophagus*> coffins;
    std::shared_ptr<Entities::NodeVexilLordSethnarData> record;
};

// What: the lord opens 2 sarcophagi when the first of its shuffled list can no longer execute and
// another has been destroyed. Actions: seed the draws, read the order the shuffle will give, shut
// the first of it and destroy one more; run the skill. End state: the record holds the shuffled
// order; the next two sarcophagi that can execute (passing the shut and the destroyed ones) each
// executed once, no other; the lord's cast shown once; the skill paid.
TEST_F(SethnarSarcophagusTest, TheNextTwoThatCanExecuteOpenAfterTheShuffle)
{
    constexpr std::uint32_t kSeed = 11;
    Brasswick::Engine::Random::InitState(kSeed);
    auto predicted = record->sarcophagusToOpen;
    Brasswick::Utils::ListExtensions::Shuffle(predicted);
    Brasswick::Engine::Random::InitState(kSeed);
    Entities::NodeSarcophagus* shut = predicted[0].Get();
    Entities::NodeSarcophagus* destroyed = predicted[1].Get();
    shut->SetDisable(true);
    ASSERT_FALSE(Cindral::Config::SearchINodeInteractiveConstraints::CanExecute(shut));
    std::vector<std::string> expectedOrder;
    for (const auto& handle : predicted) expectedOrder.push_back(handle == destroyed ? "gone" : handle->GetGameObject()->Name());
    const std::set<Entities::NodeSarcophagus*> opened{predicted[2].Get(), predicted[3].Get()};
    Brasswick::Engine::GameObject::DestroyImmediate(destroyed->GetGameObject());

    LaneReader lanes;
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillLordSethnarOpenSarcophagusExecute>(lord, skill), 3000));
    PlayOut();

    EXPECT_EQ(Order(), expectedOrder) << "the shuffle stays in the record";
    for (Entities::NodeSarcophagus* coffin : coffins) {
        if (coffin == destroyed) continue;
        SCOPED_TRACE(coffin->GetGameObject()->Name());
        EXPECT_EQ(coffin->GetCurrentExecution(), opened.count(coffin) ? 1 : 0);
    }
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepHUDINodeTextInfoShow", "StepINodeAnimateState"}),
              (std::vector<std::string>{"StepHUDINodeTextInfoShow Sethnar 1.5 | 1: Endless legions (1, 1, 1, 1)",
                                        "StepINodeAnimateState Sethnar Special_Ability"}));
    EXPECT_EQ(Uses(skill), 1);
}

// What: nothing to open. Actions: per row, leave the lord without sarcophagi, with only ones that
// cannot execute, or with its lord dead; run the skill. End state: no sarcophagus executed,
// nothing shown beyond the payment, and the skill paid all the same.
TEST_F(SethnarSarcophagusTest, WithNothingToOpenItPaysAndShowsNothing)
{
    struct Row {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Row> rows{
        {"no sarcophagi", [&] { record->sarcophagusToOpen.clear(); }},
        {"all shut", [&] {
             for (auto* coffin : coffins) coffin->SetDisable(true);
         }},
        {"all destroyed", [&] {
             for (auto* coffin : coffins) Brasswick::Engine::GameObject::DestroyImmediate(coffin->GetGameObject());
             coffins.clear();
         }},
    };
    int paid = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.arrange();
        LaneReader lanes;
        ASSERT_TRUE(lanes.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillLordSethnarOpenSarcophagusExecute>(lord, skill), 3000));
        PlayOut();
        for (auto* coffin : coffins) EXPECT_EQ(coffin->GetCurrentExecution(), 0);
        EXPECT_TRUE(lanes.TextsOf(std::vector<std::string>{"StepHUDINodeTextInfoShow", "StepINodeAnimateState"}).empty());
        EXPECT_EQ(Uses(skill), ++paid);
    }
}

// ---- The pillar lord's pillars -------------------------------------------------------------

class AshbaradPillarsTest : public LordReinforcementsTest {
protected:
    void SetUp() override
    {
        LordReinforcementsTest::SetUp();
        if (HasFatalFailure()) return;
        lord = Unit<Entities::VexilLordAshbarad, Entities::VexilLordAshbaradDataBase>("TestUnit_VexilLordAshbarad_Sturdy", "Ashbarad",
                                                                                     12, 6);
        ASSERT_NE(lord, nullptr);
        for (int index = 0; index < 4; ++index) {
            pillars.push_back(Place<Entities::AshbaradPillar, Entities::AshbaradPillarDataBase>(
                "AshbaradPillar_Default", "Pillar" + std::to_string(index), 3 + 3 * index, 2));
            ASSERT_NE(pillars.back(), nullptr);
        }
        for (const char* name : {"Altar", "Gate", "Vent"}) {
            auto* object = scene->CreateGameObject(name)->AddComponent<TestInteractive>();
            Search::INodeInteractives.Add(object);
            objects.push_back(object);
        }
        lord->InitVfxPillars();
        ASSERT_EQ(lord->CountVfxPillars(), 4u);
    }
    void TearDown() override
    {
        for (TestInteractive* object : objects) Search::INodeInteractives.Remove(object);
        LordReinforcementsTest::TearDown();
    }

    std::shared_ptr<Entities::NodeVexilLordAshbaradData> Record() const
    {
        return std::dynamic_pointer_cast<Entities::NodeVexilLordAshbaradData>(lord->Data());
    }
    void Link(Entities::NodeAshbaradPillar* pillar, std::vector<TestInteractive*> linked)
    {
        auto& list = pillar->GetNodeAshbaradPillarData()->nodeInterractives;
        list.assign(linked.begin(), linked.end());
    }
    // The pillar reported destroyed, as its disintegration reports it.
    void Destroyed(Entities::NodeAshbaradPillar* pillar)
    {
        auto task = pillar->GetTaskDisintegrated();
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(Run(task));
    }
    int Health() const { return lord->GetLife()->Get(HEALTH::HEALTH); }

    Entities::NodeVexilLordAshbarad* lord = nullptr;
    std::vector<Entities::NodeAshbaradPillar*> pillars;
    std::vector<TestInteractive*> objects;
};

// What: a destroyed pillar is recorded only while the pillar lord lives. Actions: report a pillar
// with the lord dead, then alive, then the same pillar again. End state: nothing, then the
// pillar, then the pillar twice.
TEST_F(AshbaradPillarsTest, ADestroyedPillarIsRecordedOnlyWhileTheLordLives)
{
    lord->GetLife()->Set(HEALTH::HEALTH, 0);
    Destroyed(pillars[0]);
    EXPECT_TRUE(!Record()->destroyedPillars || Record()->destroyedPillars->empty()) << "a dead lord records nothing";
    lord->GetLife()->Set(HEALTH::HEALTH, 50);
    Destroyed(pillars[0]);
    Destroyed(pillars[0]);
    ASSERT_TRUE(Record()->destroyedPillars.has_value());
    ASSERT_EQ(Record()->destroyedPillars->size(), 2u);
    EXPECT_EQ((*Record()->destroyedPillars)[1].Get(), pillars[0]);
}

// What: three recorded pillars. Actions: link pillar 0 to the altar and the gate, pillar 1 to the
// gate, pillar 2 to the vent; record the three; run the pillar effect. End state: the lord loses
// 30 health in one hit; the three links go out one by one, pillar 3's stays; the altar, the gate
// and the vent each executed once; the list emptied; the data-net view on without names.
TEST_F(AshbaradPillarsTest, ThreePillarsHurtTheLordOnceAndSetOffTheirObjectsOnceEach)
{
    Link(pillars[0], {objects[0], objects[1]});
    Link(pillars[1], {objects[1]});
    Link(pillars[2], {objects[2]});
    for (int index = 0; index < 3; ++index) Destroyed(pillars[index]);
    ASSERT_EQ(Record()->destroyedPillars->size(), 3u);
    const int before = Health();
    StandInCalls::Clear();

    LaneReader lanes;
    lanes.Describe<Timelines::StepNodeVexilLordAshbaradRemovePillar>([](const Timelines::StepNodeVexilLordAshbaradRemovePillar& step) {
        return step.GetPillar() ? step.GetPillar()->GetGameObject()->Name() : std::string("none");
    });
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillLordAshbaradPillarEffect>(lord), 3000));
    PlayOut();

    EXPECT_EQ(Health(), before - 30);
    const auto shown = lanes.TextsOf(std::vector<std::string>{"StepCameraCenter", "StepNodeVexilLordAshbaradRemovePillar", "StepWait", "StepVFXPlay"});
    ASSERT_GE(shown.size(), 10u) << JoinedLines(shown);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 10),
              (std::vector<std::string>{
                  "StepVFXPlay lumivellTrigger at (0, 0, 0)",
                  "StepCameraCenter " + LaneReader::Vector(lord->GetCenterPosition()) + " tolerance 1 speed 42.5206",
                  "StepWait 0.5",
                  "StepNodeVexilLordAshbaradRemovePillar Pillar0",
                  "StepWait 1",
                  "StepNodeVexilLordAshbaradRemovePillar Pillar1",
                  "StepWait 1",
                  "StepNodeVexilLordAshbaradRemovePillar Pillar2",
                  "StepWait 1",
                  "StepVFXPlay genericBuffAdded at " + LaneReader::Vector(lord->GetCenterPosition()),
              }))
        << JoinedLines(shown);
    EXPECT_EQ(lord->CountVfxPillars(), 1u);
    EXPECT_NE(lord->FindVfxPillar(pillars[3]), nullptr);
    EXPECT_EQ(Notes({"Execute"}).size(), 3u) << "three executions";
    for (TestInteractive* object : objects) EXPECT_EQ(object->currentExecution, 1) << object->GetGameObject()->Name();
    ASSERT_TRUE(Record()->destroyedPillars.has_value());
    EXPECT_TRUE(Record()->destroyedPillars->empty());
}

// What: recorded pillars and linked objects that are gone, and a pillar without linked objects.
// Actions: record pillars 0 and 1 (1 linked to nothing, 0 to the altar), then destroy pillar 0's
// object and the altar; run the effect. End state: only pillar 1 counts (10 damage, its link
// out); no object executed; the list emptied; no crash on the dead ones.
TEST_F(AshbaradPillarsTest, PillarsAndObjectsGoneSinceAreSkipped)
{
    Link(pillars[0], {objects[0]});
    Link(pillars[1], {});
    Destroyed(pillars[0]);
    Destroyed(pillars[1]);
    Search::INodeInteractives.Remove(objects[0]);
    Brasswick::Engine::GameObject::DestroyImmediate(objects[0]->GetGameObject());
    objects.erase(objects.begin());
    Brasswick::Engine::GameObject::DestroyImmediate(pillars[0]->GetGameObject());
    const int before = Health();
    StandInCalls::Clear();

    ASSERT_TRUE(Run(std::make_shared<Enemy::Tasks::TaskSkillLordAshbaradPillarEffect>(lord), 3000));
    PlayOut();

    EXPECT_EQ(Health(), before - 10);
    EXPECT_TRUE(Notes({"Execute"}).empty());
    for (TestInteractive* object : objects) EXPECT_EQ(object->currentExecution, 0);
    EXPECT_EQ(lord->FindVfxPillar(pillars[1]), nullptr);
    EXPECT_TRUE(Record()->destroyedPillars->empty());
}

// What: a disintegration task outliving its pillar. Actions: take the pillar's task, destroy the
// pillar's object, run the task. End state: nothing recorded.
TEST_F(AshbaradPillarsTest, ALateDisintegrationOfAPillarGoneRecordsNothing)
{
    auto task = pillars[0]->GetTaskDisintegrated();
    Brasswick::Engine::GameObject::DestroyImmediate(pillars[0]->GetGameObject());
    ASSERT_TRUE(Run(task));
    EXPECT_TRUE(!Record()->destroyedPillars || Record()->destroyedPillars->empty());
}

// What: the placed pillars of the pillar room, one naming the altar, one naming nothing.
// Actions: load the room (the altar interactive), set it up, report both pillars destroyed, run
// the effect. End state: the lord loses 20; the altar executed once; the bare pillar counted with
// nothing to set off.
TEST_F(AshbaradPillarsTest, PlacedPillarsSetOffWhatTheyNameAndABarePillarOnlyHurts)
{
    std::string error;
    Brasswick::Engine::Scene* placed =
        app->Scenes().LoadScene("TestAshbaradPillarRoom", Brasswick::Engine::LoadSceneMode::Additive, &error);
    ASSERT_NE(placed, nullptr) << error;
    Brasswick::Engine::GameObject* top = placed->GetRootGameObjects().front();
    auto* altar = top->FindChild("Altar")->AddComponent<TestInteractive>();
    Search::INodeInteractives.Add(altar);
    objects.push_back(altar);
    std::vector<Entities::NodeAshbaradPillar*> placedPillars;
    for (const char* name : {"PillarPlacement", "BarePillarPlacement"}) {
        Brasswick::Engine::GameObject* placement = top->FindChild(name);
        ASSERT_NE(placement, nullptr) << name;
        Exploration::Tasks::TaskObjectInitialize::Initialize(*placement);
        auto* pillar = placement->GetComponent<Entities::AshbaradPillarDataMb>()->GetNode();
        ASSERT_NE(pillar, nullptr) << name;
        placedPillars.push_back(pillar);
    }
    ASSERT_TRUE(placedPillars[1]->GetNodeAshbaradPillarData()->nodeInterractives.empty());
    for (auto* pillar : placedPillars) Destroyed(pillar);
    const int before = Health();
    StandInCalls::Clear();

    ASSERT_TRUE(Run(std::make_shared<Enemy::Tasks::TaskSkillLordAshbaradPillarEffect>(lord), 3000));
    PlayOut();

    EXPECT_EQ(Health(), before - 20);
    EXPECT_EQ(altar->currentExecution, 1);
    EXPECT_EQ(Notes({"Execute"}).size(), 1u);
    EXPECT_TRUE(Record()->destroyedPillars->empty());
}

// ---- The sect boss's servants --------------------------------------------------------------

class KyrathiReinforcementTest : public LordReinforcementsTest {
protected:
    void SetUp() override
    {
        LordReinforcementsTest::SetUp();
        if (HasFatalFailure()) return;
        boss = Unit<Entities::KyrathiBoss, Entities::KyrathiBossDataBase>("TestUnit_KyrathiBoss", "SectBoss", 12, 5);
        ASSERT_NE(boss, nullptr);
        skill = Give(*boss, "Test Ai Kyrathi Boss Reinforcement");
        ASSERT_NE(skill, nullptr);
        record = std::dynamic_pointer_cast<Entities::NodeKyrathiBossData>(boss->Data());
        ASSERT_NE(record, nullptr);
        auto servant = std::make_shared<Entities::KyrathiDrudge>();
        servant->RefData(content.Named<Entities::KyrathiDrudgeDataBase>("TestUnit_KyrathiDrudge"));
        ASSERT_NE(servant->RefData(), nullptr);
        record->drudgeStaticEntity = servant;
    }

    // The walkable cells the skill's targeting covers from the boss.
    std::vector<Grids::GridNode*> Candidates() const
    {
        const auto rule = skill->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo();
        Grids::TargetDestroyableSearch search(boss, rule);
        search.SearchTarget(true);
        std::vector<Grids::GridNode*> cells;
        for (Grids::GridNode* cell : search.GetNodes()) {
            if (cell->Walkable()) cells.push_back(cell);
        }
        return cells;
    }
    // Closes every candidate but the first `open`.
    void LeaveOpen(std::size_t open)
    {
        const auto cells = Candidates();
        ASSERT_GT(cells.size(), 3u);
        for (std::size_t index = open; index < cells.size(); ++index) {
            Blackbox::GameEffects::GameEffectGridNodeWalkable(cells[index], false, false).Apply();
        }
        pathfinder->FlushGraphUpdates();
        ASSERT_EQ(Candidates().size(), open);
    }
    static std::vector<Entities::NodeKyrathiDrudge*> Servants()
    {
        return Brasswick::Engine::GameObject::FindObjectsOfType<Entities::NodeKyrathiDrudge>();
    }

    Entities::NodeKyrathiBoss* boss = nullptr;
    Data::ISkill* skill = nullptr;
    std::shared_ptr<Entities::NodeKyrathiBossData> record;
};

// What: the servants called onto free cells. Actions: per row, leave one or three candidate cells
// open; run the skill. End state: one servant, then two, each on an open cell that is now
// unwalkable, in the turn order, teleported in from below the room; the skill paid after the
// servants stand.
TEST_F(KyrathiReinforcementTest, OneFreeCellBringsOneServantMoreBringTwo)
{
    struct Row {
        std::size_t open;
        std::size_t servants;
    };
    for (const Row& row : {Row{1, 1}, Row{3, 2}}) {
        SCOPED_TRACE(row.open);
        for (auto* servant : Servants()) Brasswick::Engine::GameObject::DestroyImmediate(servant->GetGameObject());
        // A fresh turn order: a new servant may take the address of one destroyed above.
        Brasswick::Engine::GameObject::DestroyImmediate(turns->GetGameObject());
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
        const auto before = Candidates();
        LeaveOpen(row.open);
        const std::vector<Grids::GridNode*> open = Candidates();
        const int uses = Uses(skill);

        LaneReader lanes;
        ASSERT_TRUE(lanes.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillKyrathiBossReinforcement>(boss, skill), 6000));
        PlayOut();

        const auto servants = Servants();
        ASSERT_EQ(servants.size(), row.servants);
        for (auto* servant : servants) {
            Grids::GridNode* cell = grid->GetNode(servant->GetPosition());
            ASSERT_NE(cell, nullptr);
            EXPECT_NE(std::find(open.begin(), open.end(), cell), open.end()) << "on an open cell";
            EXPECT_FALSE(cell->Walkable()) << "its cell is held";
            EXPECT_EQ(turns->GetTurnEntities(servant).size(), 1u) << "in the turn order";
        }
        EXPECT_EQ(lanes.Of<Timelines::StepNodeTeleport>().size(), row.servants);
        EXPECT_EQ(Uses(skill), uses + 1);
        const auto texts = lanes.Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), "StepUITurnEntitiesRefresh") << "paid last" << JoinedLines(texts);
        // The next row starts from an open room again.
        for (Grids::GridNode* cell : before) Blackbox::GameEffects::GameEffectGridNodeWalkable(cell, true, false).Apply();
        pathfinder->FlushGraphUpdates();
    }
}

// What: the reinforcement that cannot act. Actions: per row, cast by a unit that is not the sect
// boss, with no free cell, or with no servant entity; run the skill. End state: no servant and
// the skill unpaid.
TEST_F(KyrathiReinforcementTest, WrongOwnerNoCellOrNoServantBringsNobodyUnpaid)
{
    struct Row {
        const char* what;
        std::function<Entities::INodeSkillable*()> arrange;
    };
    const std::vector<Row> rows{
        {"not the sect boss", [&]() -> Entities::INodeSkillable* { return warrior; }},
        {"no servant entity", [&]() -> Entities::INodeSkillable* {
             record->drudgeStaticEntity.reset();
             return boss;
         }},
        {"no free cell", [&]() -> Entities::INodeSkillable* {
             LeaveOpen(0);
             return boss;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Entities::INodeSkillable* owner = row.arrange();
        ASSERT_TRUE(Run(std::make_shared<Enemy::Tasks::TaskSkillKyrathiBossReinforcement>(owner, skill), 3000));
        PlayOut();
        EXPECT_TRUE(Servants().empty());
        EXPECT_EQ(Uses(skill), 0);
    }
}

// What: the bosses' placements hand their reinforcements' content to the records. Actions: load
// the room of the lord and the sect boss and set it up. End state: the lord's record lists both
// placed sarcophagi in order with its count; the boss's record holds a servant of the named
// definition.
TEST_F(LordReinforcementsTest, ThePlacementsGiveTheLordItsSarcophagiAndTheBossItsServant)
{
    std::string error;
    Brasswick::Engine::Scene* placed =
        app->Scenes().LoadScene("TestLordReinforcementRoom", Brasswick::Engine::LoadSceneMode::Additive, &error);
    ASSERT_NE(placed, nullptr) << error;
    Brasswick::Engine::GameObject* top = placed->GetRootGameObjects().front();
    Exploration::Tasks::TaskObjectInitialize::Initialize(*top);

    auto* lord = top->FindChild("Sethnar")->GetComponent<Entities::VexilLordSethnarDataMb>()->GetNode();
    ASSERT_NE(lord, nullptr);
    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordSethnarData>(lord->Data());
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->sarcophagusToOpen.size(), 2u);
    EXPECT_EQ(record->sarcophagusToOpen[0].Get(), top->FindChild("Crypt/CoffinA/Sarcophagus")->GetComponent<Entities::NodeSarcophagus>());
    EXPECT_EQ(record->sarcophagusToOpen[1].Get(), top->FindChild("Crypt/CoffinB/Sarcophagus")->GetComponent<Entities::NodeSarcophagus>());
    EXPECT_EQ(record->nbSarcophagusToOpen, 1);

    auto* boss = top->FindChild("SectBoss")->GetComponent<Entities::KyrathiBossDataMb>()->GetNode();
    ASSERT_NE(boss, nullptr);
    const auto bossRecord = std::dynamic_pointer_cast<Entities::NodeKyrathiBossData>(boss->Data());
    ASSERT_TRUE(bossRecord && bossRecord->drudgeStaticEntity);
    EXPECT_EQ(bossRecord->drudgeStaticEntity->RefData(), content.Named<Entities::KyrathiDrudgeDataBase>("TestUnit_KyrathiDrudge"));
}

// What: placements naming what is not there. Actions: per row, read a lord placement naming a
// missing object or an object without a sarcophagus, or a boss placement naming an unknown
// servant. End state: a content error naming the placement, the field and what is wrong.
TEST_F(LordReinforcementsTest, APlacementNamingAnAbsentSarcophagusOrServantIsALoadError)
{
    auto* room = scene->CreateGameObject("Crypt");
    room->CreateChild("Plain");
    struct Row {
        const char* what;
        std::function<Brasswick::Engine::Component*(Brasswick::Engine::GameObject*)> add;
        const char* fields;
        const char* error;
    };
    const std::vector<Row> rows{
        {"a path naming nothing",
         [](Brasswick::Engine::GameObject* at) { return at->AddComponent<Entities::VexilLordSethnarDataMb>(); },
         R"({"entity": {"sarcophagusToOpen": ["/Missing"]}})", "no object '/Missing'"},
        {"an object without a sarcophagus",
         [](Brasswick::Engine::GameObject* at) { return at->AddComponent<Entities::VexilLordSethnarDataMb>(); },
         R"({"entity": {"sarcophagusToOpen": ["/Plain"]}})", "has no sarcophagus node"},
        {"an unknown servant",
         [](Brasswick::Engine::GameObject* at) { return at->AddComponent<Entities::KyrathiBossDataMb>(); },
         R"({"entity": {"drudgeStaticEntity": "00000000-0000-4000-8000-000000000000"}})", "names no servant definition"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* at = room->CreateChild(row.what);
        Brasswick::Engine::Component* placement = row.add(at);
        const nlohmann::json json = nlohmann::json::parse(row.fields);
        const Brasswick::Engine::FieldReader fields(json, "TestRoom: Placement");
        std::string message;
        try {
            placement->LoadFields(fields);
            placement->CheckFieldPaths(fields);
        } catch (const Brasswick::Engine::ContentError& thrown) {
            message = thrown.what();
        }
        EXPECT_NE(message.find("TestRoom: Placement"), std::string::npos) << message;
        EXPECT_NE(message.find(row.error), std::string::npos) << message;
    }
}

// What: the executions load by name, and the shipped sect boss carries its reinforcement.
// Actions: make each by name; read the shipped definition's skills. End state: each class under
// its name; the sect boss's definition lists its skill.
TEST_F(LordReinforcementsTest, TheShippedBossesCarryTheirReinforcements)
{
    const auto& table = UnitTurn::Tasks::SkillTaskTypes::Get();
    for (const char* name : {"TaskSkillLordSethnarOpenSarcophagusExecute", "TaskSkillKyrathiBossReinforcement"}) {
        SCOPED_TRACE(name);
        const auto task = table.Create(name);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*task)), name);
    }
    struct Row {
        const char* boss;
        std::shared_ptr<Entities::EntityControllableDataBase> definition;
        std::string execution;
    };
    const std::vector<Row> rows{
        {"sect boss", content.Named<Entities::KyrathiBossDataBase>("KyrathiBoss_Default"), "TaskSkillKyrathiBossReinforcement"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.boss);
        ASSERT_NE(row.definition, nullptr);
        bool found = false;
        for (const auto& asset : row.definition->skills) {
            const auto tasks = asset ? asset->Get<Data::SkillBehaviourTask>() : nullptr;
            const auto execute = tasks ? tasks->GetTaskExecute() : nullptr;
            if (execute && Blackbox::BlackboxText::TypeName(typeid(*execute)) == row.execution) found = true;
        }
        EXPECT_TRUE(found);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
