#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/FixedRandom.h"
#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "blackbox/StepGameObjectTrailRendererEmit.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/TimelineConfig.h"
#include "data/SkillData.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballSpawn.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/VexilOrrivaxDataMb.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballMoveableDataBase.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/enemy/TaskSkillNodeOrrivaxFireballMoveableExplode.h"
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballMoveableExecute.h"
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballStaticExecute.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticExecute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrrivaxFireballsTests {

using namespace SkillTaskBaseTests;
using Brasswick::Engine::GameObject;
using Entities::NodeVexilOrrivax;
using TimelineConfig = Blackbox::Timelines::TimelineConfig;
using Cindral::Config::SearchINodeDestroyableFactory;

// The battle grid of the skill tests (30 x 10 cells, cell (x, z) centred at (15.5 + x, 25.5 + z))
// with the star-god's room "TestOrrivaxBoss" beside it: the boss at (36, 30), its static spawn
// markers over cells (11, 2), (13, 2) and (15, 2), its moving ones over (11, 8) and (13, 8). A
// camera rig is up so the casts centre the camera; draws are pinned unless a test scripts them.
class OrrivaxFireballsTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(5));
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        logs = std::make_unique<LogCapture>();
        std::string error;
        Brasswick::Engine::Scene* bossScene =
            app->Scenes().LoadScene("TestOrrivaxBoss", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(bossScene, nullptr) << error;
        GameObject* room = nullptr;
        for (GameObject* root : bossScene->GetRootGameObjects()) {
            if (root->Name() == "Orrivax") room = root;
        }
        ASSERT_NE(room, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        boss = room->FindChild("Boss")->GetComponent<Entities::VexilOrrivaxDataMb>()->GetNode();
        ASSERT_NE(boss, nullptr);
        GameObject* view = scene->CreateGameObject("View");
        auto* engine = view->AddComponent<Brasswick::Rendering::Engine3D>();
        engine->containerCamera = view->CreateChild("Rig")->AddComponent<Brasswick::Camera::CameraContainer>();
        Battle::BattleManager::engine3D = engine;
        lanes.Describe<Blackbox::Steps::StepGameObjectTrailRendererEmit>(
            [](const Blackbox::Steps::StepGameObjectTrailRendererEmit& step) { return step.IsEmitting() ? "on" : "off"; });
        for (int frame = 0; frame < 2; ++frame) app->Tick();
    }
    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        logs.reset();
        SkillTaskBaseFixture::TearDown();
    }

    Entities::NodeVexilOrrivaxData& Record() const { return boss->OrrivaxRecord(); }

    // Runs the task as a parent does, reading the steps it queues; the frames it took to end (-1
    // when it did not within the limit), then lets the queued steps play for a second.
    int FramesToEnd(std::shared_ptr<Blackbox::Tasks::ITask> task, int limit = 900, const std::function<void(int)>& onFrame = {})
    {
        lanes.Clear();
        lanes.Record();
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        int frames = 0;
        for (; frames < limit && !*done; ++frames) {
            if (onFrame) onFrame(frames);
            lanes.Tick(*app);
        }
        for (int frame = 0; frame < 30; ++frame) lanes.Tick(*app);
        return *done ? frames : -1;
    }

    // A spawn marker made by the test over a cell of the battle grid.
    Brasswick::Engine::ObjectRef<Entities::NodeVexilOrrivaxFireballSpawn> MarkerOn(int x, int z)
    {
        GameObject* object = scene->CreateGameObject("ExtraSpawn");
        object->GetTransform().SetPosition(grid->GetNode(x, z)->Position());
        return object->AddComponent<Entities::NodeVexilOrrivaxFireballSpawn>();
    }
    void Close(const Brasswick::Engine::ObjectRef<Entities::NodeVexilOrrivaxFireballSpawn>& marker)
    {
        grid->GetNode(marker->GetTransform()->Position())->SetWalkable(false, false);
        pathfinder->FlushGraphUpdates();
    }

    LaneReader lanes;
    std::unique_ptr<LogCapture> logs;
    NodeVexilOrrivax* boss = nullptr;
};

// The summon of one kind, made from the boss's skill of that kind.
enum class KIND { STATIC, MOVING };

std::string KindName(KIND kind) { return kind == KIND::STATIC ? "static" : "moving"; }

class OrrivaxSummonTest : public OrrivaxFireballsTest {
protected:
    Data::ISkill* SummonSkill(KIND kind)
    {
        return Give(*boss, kind == KIND::STATIC ? "Orrivax Summon Static Fireballs" : "Orrivax Summon Moving Fireballs");
    }
    std::shared_ptr<Blackbox::Tasks::ITask> Summon(KIND kind, Data::ISkill* skill)
    {
        if (kind == KIND::STATIC) return std::make_shared<Enemy::Tasks::TaskSkillOrrivaxSpawnFireballStaticExecute>(boss, skill);
        return std::make_shared<Enemy::Tasks::TaskSkillOrrivaxSpawnFireballMoveableExecute>(boss, skill);
    }
    // The camera centres the last run queued, as cells of the battle grid.
    std::vector<Grids::GridNode*> CentredCells() const
    {
        std::vector<Grids::GridNode*> cells;
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepCameraCenter>()) {
            cells.push_back(grid->GetNode(entry.As<Blackbox::Steps::StepCameraCenter>()->GetPosition()));
        }
        return cells;
    }
    static int Casts(const std::vector<std::string>& texts)
    {
        int count = 0;
        for (const std::string& text : texts) count += text.find("Special_Ability") != std::string::npos ? 1 : 0;
        return count;
    }
};

// One row of the static summon: free cells among the room's three markers, the per-use count,
// the fireballs alive before, the maximum; what comes of it.
struct SpawnRow {
    const char* what;
    int free;
    int toSpawn;
    int alive;
    int max;
    bool markers;
    int spawned;
    bool cast;
};

class OrrivaxSpawnTableTest : public OrrivaxSummonTest, public ::testing::WithParamInterface<SpawnRow> {};

// What is tested: how many static fireballs a summon brings in, whether the boss casts and whether
// the use is paid.
// Actions: bring the row's fireballs in first over cells off the room (a summon of its own);
// close the markers' cells the row does not leave free (or drop the markers); set the counts and
// summon with the boss's static skill.
// Expected: the row's number of new fireballs, each on a marker's cell; the cast (special
// ability, 2.5 s) and the payment together, or neither and an end within two frames.
TEST_P(OrrivaxSpawnTableTest, TheCountsAndCellsBoundTheSummon)
{
    const SpawnRow& row = GetParam();
    const auto markers = boss->fireballStaticSpawns;
    ASSERT_EQ(markers.size(), 3u);
    if (row.alive > 0) {
        boss->fireballStaticSpawns = {MarkerOn(20, 2), MarkerOn(22, 2), MarkerOn(24, 2)};
        Record().nbFireballStaticToSpawn = row.alive;
        Record().nbFireballStaticMax = 10;
        ASSERT_GE(FramesToEnd(Summon(KIND::STATIC, nullptr)), 0);
        ASSERT_EQ(SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), row.alive);
    }
    boss->fireballStaticSpawns = row.markers ? markers : decltype(markers){};
    for (int i = row.free; i < 3; ++i) Close(markers[static_cast<std::size_t>(i)]);
    Record().nbFireballStaticToSpawn = row.toSpawn;
    Record().nbFireballStaticMax = row.max;

    Data::ISkill* skill = SummonSkill(KIND::STATIC);
    ASSERT_NE(skill, nullptr);
    const int frames = FramesToEnd(Summon(KIND::STATIC, skill));
    ASSERT_GE(frames, 0);
    EXPECT_EQ(SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), row.alive + row.spawned);
    int onMarkers = 0;
    for (auto* node : Cindral::Config::Search::INodeDestroyables.GetAll()) {
        auto* fireball = dynamic_cast<Entities::NodeVexilOrrivaxFireballStatic*>(node);
        if (!fireball) continue;
        for (const auto& marker : markers) onMarkers += fireball->GetGridNode() == grid->GetNode(marker->GetTransform()->Position());
    }
    EXPECT_EQ(onMarkers, row.spawned);
    const auto waits = lanes.TextsOf({"StepWait"});
    EXPECT_EQ(Casts(lanes.TextsOf({"StepINodeAnimateState"})), row.cast ? 1 : 0);
    EXPECT_EQ(std::count(waits.begin(), waits.end(), "StepWait 2.5"), row.cast ? 1 : 0);
    EXPECT_EQ(std::count(waits.begin(), waits.end(), "StepWait 0.5"), row.spawned);
    EXPECT_EQ(skill->GetData()->nbUseTotal, row.cast ? 1 : 0) << "paid exactly when the boss casts";
    if (!row.cast) EXPECT_LT(frames, 3) << "ends at once";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OrrivaxSpawnTableTest,
    ::testing::Values(SpawnRow{"three free cells, four to spawn, one alive under three", 3, 4, 1, 3, true, 2, true},
                      SpawnRow{"two free cells, four to spawn: the cells bound it", 2, 4, 0, 6, true, 2, true},
                      SpawnRow{"at the maximum", 3, 2, 2, 2, true, 0, false},
                      SpawnRow{"no markers", 3, 2, 0, 3, false, 0, false},
                      SpawnRow{"every cell taken", 0, 2, 0, 3, true, 0, true}),
    [](const ::testing::TestParamInfo<SpawnRow>& info) { return "Row" + std::to_string(info.index); });

class OrrivaxArrivalTest : public OrrivaxSummonTest, public ::testing::WithParamInterface<KIND> {};

// What is tested: the steps that bring one fireball of each kind in, in order.
// Actions: build the turn order with the boss and the warrior; leave the kind's first marker
// only, one to spawn; summon with the kind's skill.
// Expected: the cast, then the camera locked on the cell, the spawn effect there, the kind's
// appearing sound on the fireball and its unattached "_REVERB_2d" twin, the showing and a 0.5 s
// wait; a moving fireball's trails are off before it is placed, and once it joined the turn order
// they are cleared and on again. The cell is unwalkable; the moving one is in the turn order; the
// boss's events are cleaned and the use paid once.
TEST_P(OrrivaxArrivalTest, EachFireballArrivesInTheKindsSequence)
{
    const KIND kind = GetParam();
    SCOPED_TRACE(KindName(kind));
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
    turns->SetupTurnEntities({boss, warrior});
    auto& markers = kind == KIND::STATIC ? boss->fireballStaticSpawns : boss->fireballMoveableSpawns;
    markers = {markers.front()};
    Grids::GridNode* cell = grid->GetNode(markers.front()->GetTransform()->Position());
    ASSERT_TRUE(cell && cell->Walkable());
    if (kind == KIND::STATIC) {
        Record().nbFireballStaticToSpawn = 1;
    } else {
        Record().nbFireballMoveableToSpawn = 1;
    }
    Data::ISkill* skill = SummonSkill(kind);
    ASSERT_GE(FramesToEnd(Summon(kind, skill)), 0);

    const std::string at = LaneReader::Vector(cell->Position());
    const std::string folder = kind == KIND::STATIC ? "FIREBALL_STATIC/M_Anim_FireballStatic" : "FIREBALL_MOVEABLE/M_Anim_FireballMoveable";
    const std::string appears = "event:/ANIMATIONS_PERSONNAGES/" + folder + "_Appears";
    Entities::Node* fireball = nullptr;
    for (auto* node : Cindral::Config::Search::INodeDestroyables.GetAll()) {
        if (node->GetGridNode() == cell) fireball = node->Get();
    }
    ASSERT_NE(fireball, nullptr);
    const std::string name = fireball->GetGameObject()->Name();
    std::vector<std::string> expected{"StepCameraCenter " + LaneReader::Vector(boss->GetCenterPosition()), "StepWait 2.5",
                                      "StepCameraCenter " + at};
    if (kind == KIND::MOVING) expected.push_back("StepGameObjectTrailRendererEmit off");
    expected.insert(expected.end(), {"StepVFXPlay orrivaxFireballSpawn at " + at,
                                     "StepFmodEventPlayOneShotAttached " + appears + " on " + name,
                                     "StepFmodEventPlayOneShot " + appears + "_REVERB_2d", "StepGameObjectShow"});
    if (kind == KIND::MOVING) {
        expected.insert(expected.end(), {"StepUITurnEntitiesRefresh", "StepGameObjectTrailRendererClear",
                                         "StepGameObjectTrailRendererEmit on"});
    }
    expected.insert(expected.end(), {"StepWait 0.5", "StepNodeCleanTriggerEvents", "StepUITurnEntitiesRefresh"});
    std::vector<std::string> read;
    for (const std::string& text :
         lanes.TextsOf({"StepCameraCenter", "StepWait", "StepGameObjectTrailRendererEmit", "StepVFXPlay",
                        "StepFmodEventPlayOneShotAttached", "StepFmodEventPlayOneShot", "StepGameObjectShow",
                        "StepUITurnEntitiesRefresh", "StepGameObjectTrailRendererClear", "StepNodeCleanTriggerEvents"})) {
        // The camera's speed depends on where it was; the centre and tolerance are what count.
        const auto tolerance = text.find(" tolerance 2");
        read.push_back(tolerance == std::string::npos ? text : text.substr(0, tolerance));
    }
    EXPECT_EQ(read, expected);
    for (const auto& entry : lanes.Of<Blackbox::Steps::StepCameraCenter>()) {
        EXPECT_NE(entry.Text().find("tolerance 2"), std::string::npos) << entry.Text();
    }
    EXPECT_FALSE(cell->Walkable());
    int inOrder = 0;
    for (const auto& entry : turns->GetTurnEntities()) {
        const auto* unit = dynamic_cast<const Battle::TurnEntityControllable*>(entry.get());
        inOrder += unit && unit->NodeControllable() && unit->NodeControllable()->Get() == fireball ? 1 : 0;
    }
    EXPECT_EQ(inOrder, kind == KIND::MOVING ? 1 : 0);
    EXPECT_EQ(skill->GetData()->nbUseTotal, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OrrivaxArrivalTest, ::testing::Values(KIND::STATIC, KIND::MOVING),
                         [](const ::testing::TestParamInfo<KIND>& info) { return KindName(info.param); });

// What is tested: the free cells are taken in shuffled order.
// Actions: per row, script the shuffle's three draws (index i swapped with one from i to the
// end) and summon three static fireballs over the room's three markers.
// Expected: the camera visits the markers' cells in the row's order.
TEST_F(OrrivaxSummonTest, TheFreeCellsAreTakenInShuffledOrder)
{
    struct Row {
        std::vector<ScriptedRandom::Draw> draws;
        std::vector<std::size_t> order;
    };
    const std::vector<Row> rows{
        {{ScriptedRandom::Int(0, 3, 0), ScriptedRandom::Int(1, 3, 1), ScriptedRandom::Int(2, 3, 2)}, {0, 1, 2}},
        {{ScriptedRandom::Int(0, 3, 2), ScriptedRandom::Int(1, 3, 2), ScriptedRandom::Int(2, 3, 2)}, {2, 0, 1}},
    };
    const auto markers = boss->fireballStaticSpawns;
    ASSERT_EQ(markers.size(), 3u);
    Record().nbFireballStaticToSpawn = 3;
    Record().nbFireballStaticMax = 10;
    std::vector<Grids::GridNode*> cells;
    for (const auto& marker : markers) cells.push_back(grid->GetNode(marker->GetTransform()->Position()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        // The previous row's fireballs leave their cells free again.
        for (auto* node : Cindral::Config::Search::INodeDestroyables.GetAll()) {
            if (dynamic_cast<Entities::NodeVexilOrrivaxFireballStatic*>(node)) GameObject::Destroy(node->Get()->GetGameObject());
        }
        for (Grids::GridNode* cell : cells) cell->SetWalkable(true, false);
        pathfinder->FlushGraphUpdates();
        for (int frame = 0; frame < 2; ++frame) app->Tick();
        ASSERT_EQ(SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), 0);
        Brasswick::Engine::Random::SetSource(std::make_shared<ScriptedRandom>(rows[r].draws));
        ASSERT_GE(FramesToEnd(Summon(KIND::STATIC, nullptr)), 0);
        std::vector<Grids::GridNode*> expected{grid->GetNode(boss->GetCenterPosition())};
        for (std::size_t index : rows[r].order) expected.push_back(cells[index]);
        EXPECT_EQ(CentredCells(), expected);
    }
}

// A static summon whose entity turns into the moving fireball's from the second copy on.
class SummonTurningWrongKind : public Enemy::Tasks::TaskSkillOrrivaxSpawnFireballStaticExecute {
public:
    using TaskSkillOrrivaxSpawnFireballStaticExecute::TaskSkillOrrivaxSpawnFireballStaticExecute;

protected:
    std::shared_ptr<Entities::IEntity> SourceEntity(const Entities::NodeVexilOrrivax& boss) const override
    {
        ++copies;
        if (copies == 1) return TaskSkillOrrivaxSpawnFireballStaticExecute::SourceEntity(boss);
        return boss.OrrivaxRecord().fireballMoveableEntity;
    }

private:
    mutable int copies = 0;
};

// What is tested: a copy of another kind partway through a summon.
// Actions: summon three static fireballs over the room's markers, the second copy being a moving
// fireball.
// Expected: the summon ends at once with an error naming the scene and the field, unpaid and
// without the base execution's refresh; the first fireball stays, no moving one appears.
TEST_F(OrrivaxSummonTest, ACopyOfTheWrongKindStopsTheSummonUnpaidAndKeepsTheEarlierFireballs)
{
    Record().nbFireballStaticToSpawn = 3;
    Record().nbFireballStaticMax = 10;
    Data::ISkill* skill = SummonSkill(KIND::STATIC);
    ASSERT_NE(skill, nullptr);
    ASSERT_GE(FramesToEnd(std::make_shared<SummonTurningWrongKind>(boss, skill)), 0);
    EXPECT_EQ(SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), 1);
    EXPECT_EQ(SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable(), 0);
    EXPECT_EQ(skill->GetData()->nbUseTotal, 0);
    EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Error, {"fireballStaticEntity", "TestOrrivaxBoss"}), 1);
    EXPECT_TRUE(lanes.TextsOf({"StepUITurnEntitiesRefresh"}).empty()) << "the base execution never ran";
}

// The fixture's rooms with a moving fireball of the test unit on cell (20, 5), on the enemy's
// side, carrying its explosion skill (a circle of 1.5 around it, 3 to 5 health damage to the
// player's side); draws never dodge nor critical.
class OrrivaxBurstTest : public OrrivaxFireballsTest {
protected:
    using TYPE = Entities::EntityLife::TYPE;
    void SetUp() override
    {
        OrrivaxFireballsTest::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0xFFFFFFFFu));
        fireball = units.Spawn<Entities::VexilOrrivaxFireballMoveable>(
            *app, content.Named<Entities::VexilOrrivaxFireballMoveableDataBase>("TestUnit_VexilOrrivaxFireballMoveable"),
            "Fireball", grid->GetNode(20, 5), vexil);
        ASSERT_NE(fireball, nullptr);
    }
    // A drudge of the player's side on a cell, with 8 health, or dead.
    Entities::NodeDrudge* DrudgeOn(int x, int z, const std::string& name, bool dead = false)
    {
        auto* unit = units.Spawn<Entities::Drudge>(*app, content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), name,
                                                   grid->GetNode(x, z), cindral);
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return unit;
        Entities::EntityLife* life = unit->GetLife();
        life->SetMax(TYPE::HEALTH, 8);
        for (TYPE type : {TYPE::HEALTH, TYPE::ARMOR_PHYSICAL, TYPE::ARMOR_ENERGETIC}) life->Set(type, dead ? 0 : life->GetMax(type));
        return unit;
    }
    static int Points(Entities::INodeDestroyable* unit)
    {
        const Entities::EntityLife* life = unit->GetLife();
        return life->Get(TYPE::HEALTH) + life->Get(TYPE::ARMOR_PHYSICAL) + life->Get(TYPE::ARMOR_ENERGETIC);
    }

    Entities::NodeVexilOrrivaxFireballMoveable* fireball = nullptr;
};

// The lane (100000 + i) whose steps name the unit, or -1.
int LaneOf(const LaneReader& lanes, const std::string& name)
{
    for (int i = 0; i < 8; ++i) {
        for (const std::string& text : lanes.Texts(TimelineConfig::GetCharacterLayer(i))) {
            if (text.find(" " + name) != std::string::npos) return i;
        }
    }
    return -1;
}

bool Mentions(const std::vector<std::string>& texts, const std::string& piece)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(piece) != std::string::npos; });
}

// What is tested: a moving fireball's explosion, revivable as its test unit is.
// Actions: drudges of the player's side next to it (Near, Second) and three cells away (Far);
// the explosion runs; once the fireball is gone, Second's health drops to 0.
// Expected: paid first (the base execution's refresh before anything else), then the fireball's
// Death_End, its death (not a knock-out: its bar disabled, no revival counting down, no longer
// counted alive), then the explosion at its centre and one lane per target found: Near hurt on
// its lane with the task's lane waiting for it, Second disintegrated instead; Far untouched.
TEST_F(OrrivaxBurstTest, TheMovingFireballPaysDiesForTheSideThenStrikesWhatItFound)
{
    auto* near = DrudgeOn(21, 5, "Near");
    auto* second = DrudgeOn(20, 4, "Second");
    auto* far = DrudgeOn(23, 5, "Far");
    Data::ISkill* skill = Give(*fireball, "Orrivax Fireball Explosion");
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(fireball->IsReviveable()) << "a kind a plain kill would only knock out";
    ASSERT_EQ(SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable(), 1);
    const glm::vec3 centre = fireball->GetCenterPosition();
    // Once the fireball's death is queued, before the hits are.
    const auto secondDiesLate = [&](int) {
        if (Mentions(lanes.TextsOf({"StepNodeHudDisable"}), "Fireball")) second->GetLife()->Set(TYPE::HEALTH, 0);
    };
    ASSERT_GE(FramesToEnd(std::make_shared<Enemy::Tasks::TaskSkillNodeOrrivaxFireballMoveableExplode>(fireball, skill), 900,
                          secondDiesLate),
              0);
    EXPECT_EQ(skill->GetData()->nbUseTotal, 1);

    const std::vector<std::string> own = lanes.Texts(TimelineConfig::LAYER::DEFAULT);
    const auto at = [&](const std::string& text) {
        return std::find(own.begin(), own.end(), text) - own.begin();
    };
    const auto paid = at("StepUITurnEntitiesRefresh");
    const auto deathEnd = at("StepNodeTriggerEvent Fireball Death_End");
    const auto death = at("StepNodeHudDisable Fireball");
    const auto blast = at("StepVFXPlay orrivaxFireballMoveableExplode at " + LaneReader::Vector(centre));
    const auto waitHit = at("StepWaitLastStepLayer");
    const auto end = static_cast<std::ptrdiff_t>(own.size());
    ASSERT_LT(waitHit, end);
    EXPECT_LT(paid, deathEnd) << "paid first";
    for (std::ptrdiff_t i = 0; i < deathEnd; ++i) EXPECT_EQ(own[i].find("Fireball"), std::string::npos) << own[i];
    EXPECT_LT(deathEnd, death);
    EXPECT_LT(death, blast);
    EXPECT_LT(blast, waitHit);
    EXPECT_EQ(std::count(own.begin(), own.end(), "StepWaitLastStepLayer"), 1) << "only the living target is waited for";
    EXPECT_EQ(SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable(), 0);
    EXPECT_EQ(fireball->GetReviveCountdown(), 0) << "dead, not down";

    const int nearLane = LaneOf(lanes, "Near");
    const int secondLane = LaneOf(lanes, "Second");
    ASSERT_GE(nearLane, 0);
    ASSERT_GE(secondLane, 0);
    EXPECT_NE(nearLane, secondLane);
    EXPECT_EQ(std::max(nearLane, secondLane), 1) << "lanes 100000 and 100001, in result order";
    EXPECT_TRUE(Mentions(lanes.Texts(TimelineConfig::GetCharacterLayer(nearLane)), "Near Hurt_"));
    EXPECT_FALSE(Mentions(lanes.Texts(TimelineConfig::GetCharacterLayer(secondLane)), "Second Hurt_")) << "disintegrated, not hit";
    EXPECT_LT(Points(near), 8);
    EXPECT_GE(Points(near), 3);
    EXPECT_EQ(Points(far), 8);
    EXPECT_EQ(LaneOf(lanes, "Far"), -1);
}

// One row of a burst: the kind, and whether a drudge stands next to the fireball.
struct BurstRow {
    KIND kind;
    bool target;
};

class OrrivaxBurstRowsTest : public OrrivaxBurstTest, public ::testing::WithParamInterface<BurstRow> {};

// What is tested: both bursts with and without a target.
// Actions: the static fireball is summoned on cell (11, 2) and executed as the interactive rules
// do; the moving one explodes; per row a drudge stands on the cell east of the fireball.
// Expected: the effect of the kind at the fireball's centre either way; with a target, one hit
// on lane 100000 that the task's lane waits for; without, no lane and no wait for one. The static
// one shows its health bar for good first and hides it last, a 1 s wait before when nobody was
// in reach.
TEST_P(OrrivaxBurstRowsTest, ABurstPlaysItsEffectWithOrWithoutATarget)
{
    const BurstRow& row = GetParam();
    SCOPED_TRACE(KindName(row.kind) + (row.target ? " with a target" : " without a target"));
    std::shared_ptr<Blackbox::Tasks::ITask> burst;
    Entities::INodeDestroyable* node = fireball;
    std::string effect = "orrivaxFireballMoveableExplode";
    if (row.kind == KIND::STATIC) {
        boss->fireballStaticSpawns = {boss->fireballStaticSpawns.front()};
        Record().nbFireballStaticToSpawn = 1;
        ASSERT_GE(FramesToEnd(std::make_shared<Enemy::Tasks::TaskSkillOrrivaxSpawnFireballStaticExecute>(boss, nullptr)), 0);
        Entities::NodeVexilOrrivaxFireballStatic* placed = nullptr;
        for (auto* candidate : Cindral::Config::Search::INodeDestroyables.GetAll()) {
            if (auto* found = dynamic_cast<Entities::NodeVexilOrrivaxFireballStatic*>(candidate)) placed = found;
        }
        ASSERT_NE(placed, nullptr);
        node = placed;
        burst = std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilOrrivaxFireballStaticExecute>(placed);
        effect = "orrivaxFireballStaticArea";
    } else {
        burst = std::make_shared<Enemy::Tasks::TaskSkillNodeOrrivaxFireballMoveableExplode>(
            fireball, Give(*fireball, "Orrivax Fireball Explosion"));
    }
    const Grids::GridNode* cell = node->GetGridNode();
    ASSERT_NE(cell, nullptr);
    if (row.target) ASSERT_NE(DrudgeOn(cell->x + 1, cell->z, "Target"), nullptr);
    const glm::vec3 centre = node->GetCenterPosition();
    const std::string name = Cindral::Config::NodeName::Of(node);
    ASSERT_GE(FramesToEnd(burst), 0);

    std::vector<std::string> own;
    for (const std::string& text : lanes.Texts(TimelineConfig::LAYER::DEFAULT)) {
        if (text.rfind("StepVFXPlay orrivax", 0) == 0 || text.rfind("StepWait", 0) == 0 ||
            text.rfind("StepHUDINodeDestroyableHealthShow " + name, 0) == 0 ||
            text.rfind("StepHUDINodeDestroyableHealthHide " + name, 0) == 0) {
            own.push_back(text);
        }
    }
    std::vector<std::string> expected;
    if (row.kind == KIND::STATIC) expected.push_back("StepHUDINodeDestroyableHealthShow " + name + " -1");
    // The moving fireball's own death plays first (0.2 s, then its 2 s disintegration).
    if (row.kind == KIND::MOVING) expected.insert(expected.end(), {"StepWait 0.2", "StepWait 2"});
    expected.push_back("StepVFXPlay " + effect + " at " + LaneReader::Vector(centre));
    if (row.target) expected.push_back("StepWaitLastStepLayer");
    if (row.kind == KIND::STATIC) {
        if (!row.target) expected.push_back("StepWait 1");
        expected.push_back("StepHUDINodeDestroyableHealthHide " + name);
    }
    EXPECT_EQ(own, expected);
    EXPECT_EQ(LaneOf(lanes, "Target"), row.target ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Rows, OrrivaxBurstRowsTest,
                         ::testing::Values(BurstRow{KIND::STATIC, true}, BurstRow{KIND::STATIC, false},
                                           BurstRow{KIND::MOVING, true}, BurstRow{KIND::MOVING, false}),
                         [](const ::testing::TestParamInfo<BurstRow>& info) {
                             return KindName(info.param.kind) + (info.param.target ? "WithTarget" : "WithoutTarget");
                         });

} // namespace OrrivaxFireballsTests
