#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/FixedRandom.h"
#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/StandInNotes.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "entities/AreaTriggerAll.h"
#include "entities/EntityLife.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballSpawn.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataMb.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "gameeffects/GameEffectNodeVexilOrrivaxActivation.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskOrrivaxUpdateBattlefield.h"
#include "tasks/battle/TurnEntityControllableOrrivax.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/enemy/TaskSkillOrrivaxActivation.h"
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballMoveableExecute.h"
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballStaticExecute.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "timelines/StepSoundStartOrrivaxLiftFalling.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace OrrivaxBossTests {

using namespace SkillTaskBaseTests;
using Brasswick::Engine::AudioCall;
using Brasswick::Engine::GameObject;
using Entities::NodeVexilOrrivax;
using Entities::NodeVexilOrrivaxData;
using Entities::NodeVexilOrrivaxLift;
using HEALTH_TYPE = Entities::EntityLife::TYPE;

// The test battle room with the star-god's room "TestOrrivaxBoss" beside it: the boss placed
// with its summons' entities and counts, its four lifts (the second without its middle step),
// three static and two moving spawn markers, two move markers and an outside area. Draws are
// pinned so a unit's initiative offset is 0.
class OrrivaxBossTest : public SkillTaskBaseFixture {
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
            app->Scenes().LoadScene(BossScene(), Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(bossScene, nullptr) << error;
        for (GameObject* root : bossScene->GetRootGameObjects()) {
            if (root->Name() == "Orrivax") orrivaxRoom = root;
        }
        ASSERT_NE(orrivaxRoom, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*orrivaxRoom);
        placement = orrivaxRoom->FindChild("Boss")->GetComponent<Entities::VexilOrrivaxDataMb>();
        ASSERT_NE(placement, nullptr);
        boss = placement->GetNode();
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetNodeOrrivax(), boss);
        for (int frame = 0; frame < 2; ++frame) app->Tick();
    }
    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        logs.reset();
        SkillTaskBaseFixture::TearDown();
    }
    // The star-god's room the fixture loads beside the battle room.
    virtual std::string BossScene() const { return "TestOrrivaxBoss"; }

    NodeVexilOrrivaxData& Record() const { return boss->OrrivaxRecord(); }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    std::vector<AudioCall> Calls(AudioCall::Kind kind, const std::string& path)
    {
        std::vector<AudioCall> found;
        for (const AudioCall& call : Recorder().Calls()) {
            if (call.kind == kind && call.path == path) found.push_back(call);
        }
        return found;
    }

    // Runs the task as a parent does, reading the steps it queues; the frames it took to end (-1
    // when it did not within the limit), then lets the queued steps play for a second.
    int FramesToEnd(std::shared_ptr<Blackbox::Tasks::ITask> task, int limit = 600)
    {
        lanes.Clear();
        lanes.Record();
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        int frames = 0;
        for (; frames < limit && !*done; ++frames) lanes.Tick(*app);
        for (int frame = 0; frame < 30; ++frame) lanes.Tick(*app);
        return *done ? frames : -1;
    }
    void Update(bool loading) { ASSERT_GE(FramesToEnd(std::make_shared<Battle::Tasks::TaskOrrivaxUpdateBattlefield>(loading)), 0); }

    // How many steps of exactly class S the last run queued.
    template <class S>
    int Queued() const
    {
        return static_cast<int>(lanes.Of<S>().size());
    }
    // The texts of the steps of these classes the last run queued, in order.
    std::vector<std::string> QueuedTexts(const std::vector<std::string>& kinds) const { return lanes.TextsOf(kinds); }
    int QueuedOneShots(const std::string& path) const
    {
        int count = 0;
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepFmodEventPlayOneShot>()) {
            count += entry.As<Blackbox::Steps::StepFmodEventPlayOneShot>()->GetItem() == path ? 1 : 0;
        }
        return count;
    }

    // The boss's health set to hp of a raw maximum.
    void SetHealth(int hp, int max)
    {
        Entities::EntityLife* life = boss->GetLife();
        ASSERT_NE(life, nullptr);
        life->hpMax = max;
        life->hp = hp;
    }
    void Activate() { GameEffectApply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilOrrivaxActivation>(boss)); }
    static void GameEffectApply(const std::shared_ptr<Blackbox::GameEffects::GameEffect>& effect) { effect->Apply(); }

    // Whether each lift (intro, 1, 2, 3) is set and active.
    std::vector<std::optional<bool>> LiftStates() const
    {
        std::vector<std::optional<bool>> states;
        for (int step = 0; step <= 3; ++step) {
            const NodeVexilOrrivaxLift* lift = boss->GetLift(step);
            states.push_back(lift ? lift->IsActive() : std::nullopt);
        }
        return states;
    }

    std::vector<Entities::NodeVexilOrrivaxFireballStatic*> StaticFireballs() const
    {
        std::vector<Entities::NodeVexilOrrivaxFireballStatic*> found;
        for (auto* node : Cindral::Config::Search::INodeDestroyables.GetAll()) {
            if (auto* fireball = dynamic_cast<Entities::NodeVexilOrrivaxFireballStatic*>(node)) found.push_back(fireball);
        }
        return found;
    }

    std::shared_ptr<Enemy::Tasks::TaskSkillOrrivaxSpawnFireballStaticExecute> Summon()
    {
        return std::make_shared<Enemy::Tasks::TaskSkillOrrivaxSpawnFireballStaticExecute>(boss, nullptr);
    }
    // A spawn marker made by the test over a cell of the battle grid.
    Brasswick::Engine::ObjectRef<Entities::NodeVexilOrrivaxFireballSpawn> MarkerOn(int x, int y)
    {
        GameObject* object = scene->CreateGameObject("ExtraSpawn");
        object->GetTransform().SetPosition(grid->GetNode(x, y)->Position());
        return object->AddComponent<Entities::NodeVexilOrrivaxFireballSpawn>();
    }

    LaneReader lanes;
    // Made once the battle fixture is up (its set-up resets the log), before the room's set-up.
    std::unique_ptr<LogCapture> logs;
    GameObject* orrivaxRoom = nullptr;
    Entities::VexilOrrivaxDataMb* placement = nullptr;
    NodeVexilOrrivax* boss = nullptr;
};

// What is tested: the boss's record from its placed entity, and a save round trip of it.
// Actions: read the record after the room's set-up; change the fight state; write the record
// through the save serializer, read it back and inject it as a restore does.
// Expected: the nine entity fields and the name copied, a fresh fight state (taunt and lift at
// 0, no buffs); the save names the fireball entities by their definitions only, and the restored
// record keeps every saved field, the name and the live fireball entities.
TEST_F(OrrivaxBossTest, SetUpCopiesTheEntityAndASaveKeepsTheFightState)
{
    const Entities::VexilOrrivax& entity = *placement->entity;
    ASSERT_TRUE(entity.fireballStaticEntity && entity.fireballMoveableEntity);
    ASSERT_TRUE(entity.nbFireballStaticToSpawn && entity.nbFireballStaticMax && entity.nbFireballMoveableToSpawn &&
                entity.nbFireballMoveableMax && entity.minDamageFireWave && entity.maxDamageFireWave)
        << "the room authors every count";
    NodeVexilOrrivaxData& record = Record();
    EXPECT_EQ(record.isActivated, entity.isActivated);
    EXPECT_EQ(record.fireballStaticEntity, entity.fireballStaticEntity);
    EXPECT_EQ(record.fireballMoveableEntity, entity.fireballMoveableEntity);
    const std::vector<std::pair<int, int>> counts{{record.nbFireballStaticToSpawn, entity.nbFireballStaticToSpawn},
                                                  {record.nbFireballStaticMax, entity.nbFireballStaticMax},
                                                  {record.nbFireballMoveableToSpawn, entity.nbFireballMoveableToSpawn},
                                                  {record.nbFireballMoveableMax, entity.nbFireballMoveableMax},
                                                  {record.minDamageFireWave, entity.minDamageFireWave},
                                                  {record.maxDamageFireWave, entity.maxDamageFireWave}};
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i].first, counts[i].second) << "count " << i;
    EXPECT_EQ(record.unitName, entity.GetRefData()->unitName);
    EXPECT_EQ(record.tauntIndex, 0);
    EXPECT_EQ(record.liftStep, 0);
    EXPECT_EQ(record.tacticalPoint, 1);
    EXPECT_EQ(record.tacticalPointMax, 1);
    EXPECT_TRUE(record.buffs.GetList().empty());

    record.isActivated = true;
    record.tauntIndex = 2;
    record.liftStep = 2;
    record.tacticalPoint = 0;
    boss->GetLife()->hp = 7;
    std::shared_ptr<Cindral::Saves::ISavedInjectable> saved = boss->Data();
    Brasswick::Engine::SerializedData out;
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    ASSERT_TRUE(serializer.Serialize(saved, out).ok);
    const nlohmann::json written = nlohmann::json::parse(out.json);
    const std::vector<std::pair<const char*, std::shared_ptr<Entities::EntityDataBase>>> references{
        {"fireballStaticEntity", entity.fireballStaticEntity->RefData()},
        {"fireballMoveableEntity", entity.fireballMoveableEntity->RefData()}};
    for (const auto& [field, definition] : references) {
        SCOPED_TRACE(field);
        ASSERT_TRUE(written.contains(field));
        ASSERT_TRUE(written[field].contains("$asset")) << written[field].dump();
        const auto position = written[field]["$asset"].get<std::size_t>();
        ASSERT_LT(position, out.references.size());
        EXPECT_EQ(out.references[position], definition);
    }

    std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
    const auto read = serializer.Deserialize(out.json, out.references, loaded);
    ASSERT_TRUE(read.ok) << read.error;
    boss->Inject(0, loaded);
    ASSERT_EQ(boss->Data(), loaded);
    const NodeVexilOrrivaxData& restored = Record();
    EXPECT_TRUE(restored.isActivated);
    EXPECT_EQ(restored.tauntIndex, 2);
    EXPECT_EQ(restored.liftStep, 2);
    EXPECT_EQ(restored.tacticalPoint, 0);
    EXPECT_EQ(restored.GetLife()->hp, 7);
    EXPECT_EQ(restored.nbFireballStaticToSpawn, entity.nbFireballStaticToSpawn);
    EXPECT_EQ(restored.nbFireballMoveableMax, entity.nbFireballMoveableMax);
    EXPECT_EQ(restored.maxDamageFireWave, entity.maxDamageFireWave);
    EXPECT_EQ(restored.unitName, entity.GetRefData()->unitName);
    EXPECT_EQ(restored.fireballStaticEntity, entity.fireballStaticEntity) << "the live entity, authored fields and all";
    EXPECT_EQ(restored.fireballMoveableEntity, entity.fireballMoveableEntity);
}

// What is tested: the guards on a saved record's numbers.
// Actions: per row, write the record, put the row's value in its field, read it back.
// Expected: the row's value read as 0 with a warning naming the record and the field; the other
// fields read as written.
TEST_F(OrrivaxBossTest, ASavedStepOutsideItsRangeOrANegativeCountReadsAsZeroWithAWarning)
{
    struct Row {
        const char* field;
        int value;
    };
    const Row rows[] = {{"liftStep", 4}, {"liftStep", -1}, {"nbFireballStaticMax", -3}, {"nbFireballMoveableToSpawn", -1}};
    Record().tauntIndex = 1;
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " " + std::to_string(row.value));
        logs->entries.clear();
        std::shared_ptr<Cindral::Saves::ISavedInjectable> saved = boss->Data();
        Brasswick::Engine::SerializedData out;
        ASSERT_TRUE(serializer.Serialize(saved, out).ok);
        nlohmann::json edited = nlohmann::json::parse(out.json);
        ASSERT_TRUE(edited.contains(row.field));
        edited[row.field] = row.value;
        std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
        const auto read = serializer.Deserialize(edited.dump(), out.references, loaded);
        ASSERT_TRUE(read.ok) << read.error;
        const auto record = std::dynamic_pointer_cast<NodeVexilOrrivaxData>(loaded);
        ASSERT_NE(record, nullptr);
        const nlohmann::json back = nlohmann::json::parse([&] {
            Brasswick::Engine::SerializedData again;
            std::shared_ptr<Cindral::Saves::ISavedInjectable> held = record;
            EXPECT_TRUE(serializer.Serialize(held, again).ok);
            return again.json;
        }());
        EXPECT_EQ(back[row.field], 0);
        EXPECT_EQ(back["tauntIndex"], 1) << "nothing else lost";
        EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Warning, {"NodeVexilOrrivaxData", row.field}), 1);
    }
}

// What is tested: the boss's turn entries and their place in the turn order, from a unit of
// initiative attribute 5 (its draw pinned to no offset).
// Actions: walk the entries twice; build a turn order with the boss and the unit and take the
// entries as the turn loop does; read the turn-order display flag before and after the wake.
// Expected: each walk gives three new entries: static summon at 1000, attack at 0, moving summon
// at -1000; the full turn plays static summon, the unit (500), attack, moving summon; all three
// hidden from the turn order until the boss is woken, then shown.
TEST_F(OrrivaxBossTest, ThreeEntriesAFullTurnAroundTheUnitsHiddenUntilTheWake)
{
    using TYPE = Battle::TurnEntityControllableOrrivax::TYPE;
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> held;
    std::set<const Battle::TurnEntityControllable*> distinct;
    for (int walk = 0; walk < 2; ++walk) {
        const auto entries = boss->GetTurnEntityControllables();
        ASSERT_EQ(entries.size(), 3u);
        const std::vector<std::pair<TYPE, int>> expected{
            {TYPE::SPAWN_FIREBALL_STATIC, 1000}, {TYPE::ATTACK, 0}, {TYPE::SPAWN_FIREBALL_MOVEABLE, -1000}};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto entry = std::dynamic_pointer_cast<Battle::TurnEntityControllableOrrivax>(entries[i]);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->type, expected[i].first);
            EXPECT_EQ(entry->GetInitiative(INT_MAX), expected[i].second);
            EXPECT_EQ(entry->NodeControllable(), boss);
            EXPECT_FALSE(entry->DisplayInTimeline()) << "dormant";
            distinct.insert(entry.get());
            held.push_back(entry);
        }
    }
    EXPECT_EQ(distinct.size(), 6u) << "new entries on every walk";

    auto* unit = units.Spawn<Entities::VexilWarrior>(
        *app, content.Named<Entities::VexilWarriorDataBase>("TestUnit_VexilWarrior_Initiative5"), "Initiative5",
        grid->GetNode(10, 5), vexil);
    ASSERT_NE(unit, nullptr);
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
    turns->SetupTurnEntities({boss, unit});
    std::vector<std::string> played;
    for (int guard = 0; guard < 16; ++guard) {
        const auto next = turns->GetNextTurnEntity();
        ASSERT_NE(next, nullptr);
        if (next == turns->GetTurnEntityEndTurn()) break;
        next->IsExecuted(true);
        const auto* entry = dynamic_cast<const Battle::TurnEntityControllable*>(next.get());
        if (!entry) continue;
        played.push_back((entry->NodeControllable() == boss ? "boss " : "unit ") + std::to_string(entry->GetInitiative(INT_MAX)));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"boss 1000", "unit 500", "boss 0", "boss -1000"}));

    ASSERT_EQ(FramesToEnd(std::make_shared<Enemy::Tasks::TaskSkillOrrivaxActivation>()), 0);
    EXPECT_TRUE(Record().isActivated);
    for (const auto& entry : held) EXPECT_TRUE(entry->DisplayInTimeline());
}

// What is tested: the presence sound over the boss's life, with the recording audio backend.
// Actions: read the sound after the room's set-up; run frames; destroy the boss.
// Expected: made at preparation for the presence event, attached to the boss, playing from its
// initialisation with a 1 s fade-in; the destruction fades it out, never cuts it.
TEST_F(OrrivaxBossTest, PresenceSoundFadesInOverASecondAndOutOverTwo)
{
    Brasswick::Sound::FmodEventInstance* presence = boss->sfxPresenceEvent.get();
    ASSERT_NE(presence, nullptr);
    EXPECT_EQ(presence->GetEventPath(), NodeVexilOrrivax::PRESENCE_EVENT);
    EXPECT_TRUE(presence->IsFollowing());
    EXPECT_TRUE(presence->IsPlaying());
    EXPECT_EQ(Calls(AudioCall::Kind::Start, NodeVexilOrrivax::PRESENCE_EVENT).size(), 1u);
    // Two frames ran since the initialisation.
    int frames = 2;
    for (; frames < 60 && presence->Volume() < 1.0f; ++frames) app->Tick();
    EXPECT_NEAR(frames, 30, 1) << "a 1 s fade-in";

    Recorder().Clear();
    GameObject::Destroy(boss->GetGameObject());
    for (int frame = 0; frame < 2; ++frame) app->Tick();
    EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut, NodeVexilOrrivax::PRESENCE_EVENT).size(), 1u);
    EXPECT_TRUE(Calls(AudioCall::Kind::Stop, NodeVexilOrrivax::PRESENCE_EVENT).empty()) << "faded, not cut";
}

// What is tested: the static summon's count and cells.
// Actions: summon over two extra markers (two fireballs alive); then over the room's three
// markers; then once more.
// Expected: the room's entity bounds the summon: two more (its to-spawn above the free cells,
// its maximum reached), standing on two of the markers' cells, unwalkable, each with its
// appearing sound attached to it and the 2d twin unattached, after the 2.5 s cast and before a
// 0.5 s wait each; at the maximum the summon ends at once.
TEST_F(OrrivaxBossTest, StaticSummonFillsFreeMarkersUpToTheMaximum)
{
    const auto sceneMarkers = boss->fireballStaticSpawns;
    ASSERT_EQ(sceneMarkers.size(), 3u);
    const NodeVexilOrrivaxData& record = Record();
    ASSERT_GT(record.nbFireballStaticToSpawn, 3) << "more than the room's markers";
    ASSERT_EQ(record.nbFireballStaticMax, 4);
    const std::string appears = Enemy::Tasks::TaskSkillOrrivaxSpawnFireballStaticExecute::APPEARS_EVENT;

    boss->fireballStaticSpawns = {MarkerOn(12, 2), MarkerOn(12, 7)};
    ASSERT_GE(FramesToEnd(Summon()), 0);
    ASSERT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), 2);

    Recorder().Clear();
    boss->fireballStaticSpawns = sceneMarkers;
    ASSERT_GE(FramesToEnd(Summon()), 75);
    EXPECT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), 4);
    std::set<Grids::GridNode*> markerCells;
    for (const auto& marker : sceneMarkers) markerCells.insert(grid->GetNode(marker->GetTransform()->Position()));
    int onMarkers = 0;
    for (auto* fireball : StaticFireballs()) {
        Grids::GridNode* cell = fireball->GetGridNode();
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->Walkable());
        onMarkers += markerCells.count(cell) ? 1 : 0;
    }
    EXPECT_EQ(onMarkers, 2);
    const auto attached = Calls(AudioCall::Kind::OneShotAttached, appears);
    ASSERT_EQ(attached.size(), 2u);
    for (const AudioCall& call : attached) EXPECT_FALSE(call.attachedObject.empty());
    EXPECT_EQ(QueuedOneShots(appears + "_REVERB_2d"), 2) << "unattached";
    EXPECT_EQ(QueuedOneShots(appears), 0);
    EXPECT_EQ(QueuedTexts({"StepWait"}), (std::vector<std::string>{"StepWait 2.5", "StepWait 0.5", "StepWait 0.5"}));

    EXPECT_LT(FramesToEnd(Summon()), 3) << "the maximum is reached";
    EXPECT_TRUE(QueuedTexts({"StepWait"}).empty());
}

// What is tested: a static summon with no cell to take.
// Actions: per row, make every marker's cell unwalkable, or empty the marker list; summon.
// Expected: nothing summoned; with unwalkable cells the cast still shows: the camera centres on
// the boss (tolerance 2), its special-ability trigger fires, 2.5 s pass; with no marker the
// summon ends at once, with a warning naming the scene and the field.
TEST_F(OrrivaxBossTest, StaticSummonWithoutAFreeCellSummonsNothing)
{
    struct Row {
        const char* what;
        bool emptyList;
    };
    // A camera rig for the battle, so the cast centres on the boss.
    GameObject* view = scene->CreateGameObject("View");
    auto* engine = view->AddComponent<Brasswick::Rendering::Engine3D>();
    engine->containerCamera = view->CreateChild("Rig")->AddComponent<Brasswick::Camera::CameraContainer>();
    Battle::BattleManager::engine3D = engine;
    for (const Row& row : {Row{"every marker's cell unwalkable", false}, Row{"no marker", true}}) {
        SCOPED_TRACE(row.what);
        logs->entries.clear();
        if (row.emptyList) {
            boss->fireballStaticSpawns.clear();
        } else {
            for (const auto& marker : boss->fireballStaticSpawns) {
                grid->GetNode(marker->GetTransform()->Position())->SetWalkable(false, false);
            }
            pathfinder->FlushGraphUpdates();
        }
        const int frames = FramesToEnd(Summon());
        ASSERT_GE(frames, 0);
        EXPECT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), 0);
        const std::vector<std::string> cast = QueuedTexts({"StepCameraCenter", "StepINodeAnimateState", "StepWait"});
        if (row.emptyList) {
            EXPECT_LT(frames, 3) << "ends at once";
            EXPECT_TRUE(cast.empty());
            EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Warning, {"fireballStaticSpawns", "TestOrrivaxBoss"}), 1);
        } else {
            EXPECT_GE(frames, 75);
            ASSERT_EQ(cast.size(), 3u);
            EXPECT_EQ(cast[0].rfind("StepCameraCenter", 0), 0u);
            EXPECT_NE(cast[0].find("tolerance 2"), std::string::npos) << cast[0];
            EXPECT_NE(cast[1].find("Special_Ability"), std::string::npos) << cast[1];
            EXPECT_EQ(cast[2], "StepWait 2.5");
        }
    }
}

// What is tested: the moving summon, into a running turn order.
// Actions: build the turn order with the boss and the warrior; summon moving fireballs.
// Expected: the room's per-use count of moving fireballs stands on the moving markers' cells,
// unwalkable, and each has joined the turn order; its appearing sounds play.
TEST_F(OrrivaxBossTest, MovingSummonJoinsTheTurnOrder)
{
    auto* turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
    turns->SetupTurnEntities({boss, warrior});
    const int toSpawn = Record().nbFireballMoveableToSpawn;
    ASSERT_GT(toSpawn, 0);
    ASSERT_LE(toSpawn, static_cast<int>(boss->fireballMoveableSpawns.size()));
    ASSERT_GE(FramesToEnd(std::make_shared<Enemy::Tasks::TaskSkillOrrivaxSpawnFireballMoveableExecute>(boss, nullptr)), 75);
    EXPECT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable(), toSpawn);
    int inOrder = 0;
    for (const auto& entry : turns->GetTurnEntities()) {
        const auto* unitEntry = dynamic_cast<const Battle::TurnEntityControllable*>(entry.get());
        const auto* fireball = unitEntry ? dynamic_cast<const Entities::NodeVexilOrrivaxFireballMoveable*>(unitEntry->NodeControllable()) : nullptr;
        if (!fireball) continue;
        ++inOrder;
        ASSERT_NE(fireball->GetGridNode(), nullptr);
        EXPECT_FALSE(fireball->GetGridNode()->Walkable());
    }
    EXPECT_EQ(inOrder, toSpawn);
    const std::string appears = Enemy::Tasks::TaskSkillOrrivaxSpawnFireballMoveableExecute::APPEARS_EVENT;
    EXPECT_EQ(static_cast<int>(Calls(AudioCall::Kind::OneShotAttached, appears).size()), toSpawn);
    EXPECT_EQ(QueuedOneShots(appears + "_REVERB_2d"), toSpawn);
}

// One row of the lift choice: the boss's health out of a raw maximum of 1000, from step 0.
struct LiftRow {
    int hp;
    int step;
};

class OrrivaxLiftChoiceTest : public OrrivaxBossTest, public ::testing::WithParamInterface<LiftRow> {};

// What is tested: the lift choice of a woken boss from step 0, by health ratio.
// Actions: set the row's health; run the battlefield update (not loading).
// Expected: the row's step; the intro lift raised then let go, the step's lift raised (animated),
// the others untouched; the falling ambience and the detach sound queued once.
TEST_P(OrrivaxLiftChoiceTest, TheHealthRatioPicksTheLiftStep)
{
    const LiftRow& row = GetParam();
    Activate();
    SetHealth(row.hp, 1000);
    Update(false);
    EXPECT_EQ(Record().liftStep, row.step);
    std::vector<std::optional<bool>> expected{false, std::nullopt, std::nullopt, std::nullopt};
    expected[static_cast<std::size_t>(row.step)] = true;
    EXPECT_EQ(LiftStates(), expected);
    EXPECT_EQ(Queued<Blackbox::Steps::StepSoundStartOrrivaxLiftFalling>(), 1);
    EXPECT_EQ(QueuedOneShots(Battle::Tasks::TaskOrrivaxUpdateBattlefield::DETACH_EVENT), 1);
    // Animated: the new lift is still below the room.
    EXPECT_LT(boss->GetLift(row.step)->GetTransform()->Position().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ratios, OrrivaxLiftChoiceTest,
                         ::testing::Values(LiftRow{1000, 1}, LiftRow{661, 1}, LiftRow{660, 2}, LiftRow{500, 2},
                                           LiftRow{330, 3}, LiftRow{100, 3}));

// What is tested: the lift step only rises, and only for a woken boss with a raw maximum.
// Actions: a dormant boss at 10 %; a woken one with a raw maximum of 0; then 90 %, 20 % and back
// to full health, one update each.
// Expected: nothing while dormant or without a maximum; step 1, then 3 (lift 1 let go, lift 3
// raised, no second detach sound); healing keeps step 3.
TEST_F(OrrivaxBossTest, TheLiftStepOnlyRises)
{
    const auto update = [this] { Update(false); };
    const std::vector<std::optional<bool>> untouched(4, std::nullopt);
    SetHealth(100, 1000);
    update();
    EXPECT_EQ(Record().liftStep, 0);
    EXPECT_EQ(LiftStates(), untouched) << "dormant";

    Activate();
    SetHealth(0, 0);
    update();
    EXPECT_EQ(Record().liftStep, 0);
    EXPECT_EQ(LiftStates(), untouched) << "no raw maximum";

    SetHealth(900, 1000);
    update();
    EXPECT_EQ(Record().liftStep, 1);
    for (int frame = 0; frame < 90; ++frame) app->Tick();
    SetHealth(200, 1000);
    update();
    EXPECT_EQ(Record().liftStep, 3);
    EXPECT_EQ(LiftStates(), (std::vector<std::optional<bool>>{false, false, std::nullopt, true}));
    EXPECT_EQ(QueuedOneShots(Battle::Tasks::TaskOrrivaxUpdateBattlefield::DETACH_EVENT), 0) << "only when leaving 0";
    EXPECT_EQ(Queued<Blackbox::Steps::StepSoundStartOrrivaxLiftFalling>(), 0);

    SetHealth(1000, 1000);
    update();
    EXPECT_EQ(Record().liftStep, 3);
}

// What is tested: the restore of the lifts from a saved step 2, and the outside area.
// Actions: a woken boss at step 2 with two cells in its outside area; the battlefield update in
// loading mode.
// Expected: the intro lift raised and lowered at once (at its base height), lift 2 raised at once
// (at height 0), lift 1 untouched; the falling ambience queued, no detach sound; the area's
// cells unwalkable.
TEST_F(OrrivaxBossTest, LoadingAtStepTwoRaisesItsLiftAtOnceAndClosesTheOutside)
{
    Activate();
    Record().liftStep = 2;
    Entities::AreaTriggerAll* area = boss->areaOutsideMap.Get();
    ASSERT_NE(area, nullptr);
    Grids::GridNode* cells[] = {grid->GetNode(25, 1), grid->GetNode(25, 2)};
    for (Grids::GridNode* cell : cells) {
        ASSERT_TRUE(cell->Walkable());
        area->GetGridNodes().push_back(cell);
    }
    Update(true);
    EXPECT_EQ(LiftStates(), (std::vector<std::optional<bool>>{false, std::nullopt, true, std::nullopt}));
    EXPECT_FLOAT_EQ(boss->GetLift(0)->GetTransform()->Position().y, boss->GetLift(0)->baseYPosition);
    EXPECT_FLOAT_EQ(boss->GetLift(2)->GetTransform()->Position().y, 0.0f);
    EXPECT_EQ(Queued<Blackbox::Steps::StepSoundStartOrrivaxLiftFalling>(), 1);
    EXPECT_EQ(QueuedOneShots(Battle::Tasks::TaskOrrivaxUpdateBattlefield::DETACH_EVENT), 0);
    for (Grids::GridNode* cell : cells) EXPECT_FALSE(cell->Walkable());
}

// What is tested: a room without a lift the update needs, and a step no lift stands for.
// Actions: a woken boss at step 1 without its lift 2, at half health; then loading at step 5
// (set by code, past the saved range).
// Expected: a warning naming the scene and the field, the step unchanged and the lifts as they
// were; the load raises and lowers the intro lift, warns of the step and raises nothing else.
TEST_F(OrrivaxBossTest, AMissingLiftChangesNoStep)
{
    Activate();
    Record().liftStep = 1;
    boss->lift2.Reset();
    SetHealth(500, 1000);
    Update(false);
    EXPECT_EQ(Record().liftStep, 1);
    EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Warning, {"TestOrrivaxBoss", "lift2"}), 1);
    EXPECT_EQ(LiftStates(), (std::vector<std::optional<bool>>{std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

    logs->entries.clear();
    Record().liftStep = 5;
    Update(true);
    EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Warning, {"TestOrrivaxBoss", "lift step 5"}), 1);
    EXPECT_EQ(LiftStates(), (std::vector<std::optional<bool>>{false, std::nullopt, std::nullopt, std::nullopt}));
}

// The star-god placed in a room authored with faults: negative counts, no fireball entities, a
// lift path naming nothing, a move marker path naming an object without the marker.
class OrrivaxBossUnwiredTest : public OrrivaxBossTest {
protected:
    std::string BossScene() const override { return "TestOrrivaxBossUnwired"; }
};

// What is tested: the room's faults at the boss's set-up, and a summon without its entity.
// Actions: set the room up; summon static fireballs.
// Expected: each negative count read as 0 with a warning naming it; each path that names no
// part a warning naming the scene and the field, the part left unset; the summon warns that the
// boss has no static fireball entity and summons nothing.
TEST_F(OrrivaxBossUnwiredTest, FaultsOfTheRoomAreWarnedAndSkipped)
{
    const NodeVexilOrrivaxData& record = Record();
    EXPECT_EQ(record.nbFireballStaticMax, 0);
    EXPECT_EQ(record.nbFireballMoveableToSpawn, 0);
    for (const char* field : {"nbFireballStaticMax", "nbFireballMoveableToSpawn"}) {
        EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Warning, {field, "below 0"}), 1) << field;
    }
    EXPECT_EQ(boss->GetLift(1), nullptr);
    EXPECT_NE(boss->GetLift(0), nullptr);
    EXPECT_TRUE(boss->movePositionTiles.empty());
    for (const char* field : {"lift1", "movePositionTiles"}) {
        EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Warning, {"TestOrrivaxBossUnwired", field}), 1) << field;
    }

    // Given room for what it summons, the summon reaches for its entity.
    Record().nbFireballStaticMax = Record().nbFireballStaticToSpawn;
    ASSERT_GT(Record().nbFireballStaticMax, 0);
    logs->entries.clear();
    ASSERT_GE(FramesToEnd(Summon()), 0);
    EXPECT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), 0);
    EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Warning, {"TestOrrivaxBossUnwired", "fireballStaticEntity"}), 1);
}

} // namespace OrrivaxBossTests
