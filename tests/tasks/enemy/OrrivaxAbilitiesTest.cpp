#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/FixedRandom.h"
#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/StepGameObjectLookAt.h"
#include "blackbox/StepGameObjectTranslate.h"
#include "blackbox/StepWaitStep.h"
#include "blackbox/TimelineConfig.h"
#include "data/SkillData.h"
#include "entities/EntityContent.h"
#include "entities/EntityLife.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxFireWaveDirection.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "entities/VexilOrrivaxDataMb.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "framework/sound/FmodEventInstance.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/enemy/TaskSkillOrrivaxActivation.h"
#include "tasks/enemy/TaskSkillOrrivaxFireWaveExecute.h"
#include "tasks/enemy/TaskSkillOrrivaxTaunt.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TriggerableTasks.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepUIStoryMainShow.h"
#include "timelines/StepVFXPlay.h"
#include "ui/StoryManager.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFXOrrivaxFireWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OrrivaxAbilitiesTests {

using namespace SkillTaskBaseTests;
using Brasswick::Engine::GameObject;
using Entities::NodeVexilOrrivax;
using Entities::NodeVexilOrrivaxFireWaveDirection;
using Enemy::Tasks::TaskSkillOrrivaxFireWaveExecute;
using TimelineConfig = Blackbox::Timelines::TimelineConfig;
using FireWaveEffectPlay = Blackbox::Steps::StepVFXPlay<Effects::VFXOrrivaxFireWave>;

// The battle grid of the skill tests (30 x 10 cells, cell (x, z) centred at (15.5 + x, 25.5 + z))
// with the star-god's fire-wave room "TestOrrivaxFireWave" beside it: the woken test boss on
// cells (20, 4) to (21, 5), its four lanes starting next to it, two cells wide: north from
// (20, 6)-(21, 6), south from (20, 3)-(21, 3), east from (22, 4)-(22, 5), west from
// (19, 4)-(19, 5). A camera rig is up, so the casts centre the camera.
class OrrivaxAbilitiesTest : public SkillTaskBaseFixture {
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
            app->Scenes().LoadScene("TestOrrivaxFireWave", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(bossScene, nullptr) << error;
        GameObject* room = nullptr;
        for (GameObject* root : bossScene->GetRootGameObjects()) {
            if (root->Name() == "Orrivax") room = root;
        }
        ASSERT_NE(room, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        boss = room->FindChild("Boss")->GetComponent<Entities::VexilOrrivaxDataMb>()->GetNode();
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(boss->fireWaveDirectionZ.Get() && boss->fireWaveDirectionMinusZ.Get() && boss->fireWaveDirectionX.Get() &&
                    boss->fireWaveDirectionMinusX.Get());
        GameObject* view = scene->CreateGameObject("View");
        auto* engine = view->AddComponent<Brasswick::Rendering::Engine3D>();
        engine->containerCamera = view->CreateChild("Rig")->AddComponent<Brasswick::Camera::CameraContainer>();
        Battle::BattleManager::engine3D = engine;
        // The fixture's drudge stands off every lane; the tests place their own units.
        for (int frame = 0; frame < 2; ++frame) app->Tick();
    }
    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        logs.reset();
        SkillTaskBaseFixture::TearDown();
    }

    Entities::NodeVexilOrrivaxData& Record() const { return boss->OrrivaxRecord(); }

    // A drudge of the player's side on a cell, with 8 health.
    Entities::NodeDrudge* DrudgeOn(int x, int z, const std::string& name)
    {
        auto* unit = units.Spawn<Entities::Drudge>(*app, content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), name,
                                                   grid->GetNode(x, z), cindral);
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return unit;
        // Tougher than a fresh stand-in drudge, so a burn never kills it.
        unit->GetLife()->SetMax(TYPE::HEALTH, 8);
        Heal(unit);
        return unit;
    }
    using TYPE = Entities::EntityLife::TYPE;
    // Health and both armours together.
    static int Points(Entities::INodeDestroyable* unit)
    {
        const Entities::EntityLife* life = unit->GetLife();
        return life->Get(TYPE::HEALTH) + life->Get(TYPE::ARMOR_PHYSICAL) + life->Get(TYPE::ARMOR_ENERGETIC);
    }
    static void Heal(Entities::INodeDestroyable* unit)
    {
        Entities::EntityLife* life = unit->GetLife();
        for (TYPE type : {TYPE::HEALTH, TYPE::ARMOR_PHYSICAL, TYPE::ARMOR_ENERGETIC}) life->Set(type, life->GetMax(type));
    }
    static void PlaceAt(GameObject* object, int x, int z)
    {
        object->GetTransform().SetPosition({15.5f + static_cast<float>(x), 0.0f, 25.5f + static_cast<float>(z)});
    }

    Data::ISkill* FireWaveSkill() { return Give(*boss, "Orrivax Fire Wave"); }
    std::shared_ptr<TaskSkillOrrivaxFireWaveExecute> FireWave(Entities::INodeSkillable* owner)
    {
        Data::ISkill* skill = Give(*owner, "Orrivax Fire Wave");
        return std::make_shared<TaskSkillOrrivaxFireWaveExecute>(owner, skill);
    }

    // Starts the task as a parent does, reading the steps it queues; the frames it took to end (-1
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

    // The kinds of the steps a lane got, in order.
    std::vector<std::string> Kinds(TimelineConfig::LAYER lane) const
    {
        std::vector<std::string> kinds;
        for (const auto& entry : lanes.Lane(lane)) kinds.push_back(entry.kind);
        return kinds;
    }
    // The moves a wave lane got.
    std::vector<std::shared_ptr<Blackbox::Steps::IStep>> Moves(int wave) const
    {
        std::vector<std::shared_ptr<Blackbox::Steps::IStep>> moves;
        for (const auto& entry : lanes.Lane(TimelineConfig::GetInteractiveLayer(wave))) {
            if (entry.As<Blackbox::Steps::StepGameObjectTranslate>()) moves.push_back(entry.step);
        }
        return moves;
    }
    // The hit lanes used, in order (100000 + n), each with the move it waits for.
    std::vector<std::shared_ptr<Blackbox::Steps::IStep>> HitOpeners() const
    {
        std::vector<std::shared_ptr<Blackbox::Steps::IStep>> openers;
        for (int n = 0; n < 20; ++n) {
            const std::vector<LaneReader::Entry> lane = lanes.Lane(TimelineConfig::GetCharacterLayer(n));
            if (lane.empty()) break;
            const auto* wait = lane.front().As<Blackbox::Steps::StepWaitStep>();
            openers.push_back(wait ? wait->GetStep() : nullptr);
        }
        return openers;
    }

    // The player reads the mission dialog to its end as soon as it shows.
    static void ReadTheDialog(int)
    {
        auto* dialog = UI::UIManager::GetUI<UI::UIDungeonDialogStoryManager>();
        if (dialog && UI::StoryManager::isDisplayed) dialog->Skip();
    }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    int Calls(Brasswick::Engine::AudioCall::Kind kind, const std::string& path)
    {
        int count = 0;
        for (const auto& call : Recorder().Calls()) count += call.kind == kind && call.path == path ? 1 : 0;
        return count;
    }

    LaneReader lanes;
    std::unique_ptr<LogCapture> logs;
    NodeVexilOrrivax* boss = nullptr;
};

// What is tested: one fire wave over units on three lanes, one unit off them and an enemy on one.
// Actions: the boss uses its fire wave (range 3..3 from its definition).
// Expected: the cast (camera locked on the boss, special ability, 2.5 s) on the task's lane; each
// wave on 300000 + i: its effect with the wave's two loops, turned, one move per cell at speed 10
// along its axis, then destroyed; each hit on its own lane 100000 + n, in wave order, opened by a
// wait on the move that reaches the unit; the units on the lanes lose 3, the others nothing; the
// trigger events cleaned for every unit hit and the boss; the use paid once.
TEST_F(OrrivaxAbilitiesTest, AFireWaveBurnsTheUnitsOnItsLanesEachOnItsOwnLane)
{
    auto* north = DrudgeOn(21, 8, "North");  // second cell of the second north advance
    auto* south = DrudgeOn(20, 1, "South");  // first cell of the second south advance
    auto* east = DrudgeOn(25, 5, "East");    // second cell of the third east advance
    auto* aside = DrudgeOn(10, 8, "Aside");
    warrior->SetGridNode(grid->GetNode(24, 4));  // an enemy on the east lane
    ASSERT_TRUE(north && south && east && aside);
    std::map<Entities::INodeDestroyable*, int> before;
    for (Entities::INodeDestroyable* unit : std::vector<Entities::INodeDestroyable*>{north, south, east, aside, warrior, drudge}) {
        before[unit] = Points(unit);
    }
    auto task = FireWave(boss);
    Data::ISkill* skill = task->GetSkill();
    ASSERT_NE(skill, nullptr);
    // The effect is gone once its wave ends: its loops are read as its step is queued.
    lanes.Describe<FireWaveEffectPlay>([](const FireWaveEffectPlay& step) {
        const Effects::VFXOrrivaxFireWave* effect = step.GetVfx();
        return effect ? effect->GetFmodEvent() + " " + effect->GetFmodEventReverb() : std::string("none");
    });
    Recorder().Clear();
    ASSERT_GE(FramesToEnd(task), 75);

    const std::vector<LaneReader::Entry> cast = lanes.Lane(LAYER::DEFAULT);
    ASSERT_GE(cast.size(), 3u);
    const auto* camera = cast[0].As<Blackbox::Steps::StepCameraCenter>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetPosition(), boss->GetCenterPosition());
    EXPECT_EQ(camera->GetTolerance(), 2.0f);
    EXPECT_TRUE(camera->GetDisableControlCamera());
    EXPECT_NE(cast[1].Text().find("Special_Ability"), std::string::npos) << cast[1].Text();
    EXPECT_EQ(cast[2].Text(), "StepWait 2.5");

    const std::string events[] = {"_1", "_1", "_2", "_3"};
    const float axisStarts[] = {31.5f, 28.5f, 37.5f, 34.5f};
    for (int wave = 0; wave < 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const std::vector<LaneReader::Entry> lane = lanes.Lane(TimelineConfig::GetInteractiveLayer(wave));
        ASSERT_GE(lane.size(), 3u);
        const auto* play = lane[0].As<FireWaveEffectPlay>();
        ASSERT_NE(play, nullptr) << lane[0].kind;
        const std::string loop = std::string("event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_ORRIVAX_grosseBOULE") + events[wave];
        EXPECT_EQ(lane[0].arguments, loop + " " + loop + "_Reverb_2D");
        EXPECT_EQ(play->GetVfx(), nullptr) << "removed at the end of its lane";
        EXPECT_NE(lane[1].As<Blackbox::Steps::StepGameObjectLookAt>(), nullptr) << lane[1].kind;
        EXPECT_NE(lane.back().As<Blackbox::Steps::StepGameObjectDestroy>(), nullptr) << lane.back().kind;
        const auto moves = Moves(wave);
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves.size() + 3, lane.size()) << "effect, turn, the moves, removal";
        float last = axisStarts[wave];
        for (const auto& step : moves) {
            const auto* move = dynamic_cast<const Blackbox::Steps::StepGameObjectTranslate*>(step.get());
            ASSERT_EQ(move->GetPath().size(), 1u);
            EXPECT_EQ(move->GetSpeed(), 10.0f);
            EXPECT_EQ(move->GetEase(), Brasswick::Engine::Ease::Linear);
            const glm::vec3 point = move->GetPath().front();
            const glm::vec3 origin = play->GetOrigin();
            const bool alongZ = wave < 2;
            // One cell further along the wave's axis each time; the other coordinates stay the start's.
            EXPECT_FLOAT_EQ(alongZ ? point.z : point.x, last + (wave == 0 || wave == 2 ? 1.0f : -1.0f));
            EXPECT_FLOAT_EQ(alongZ ? point.x : point.z, alongZ ? origin.x : origin.z);
            EXPECT_FLOAT_EQ(point.y, origin.y);
            last = alongZ ? point.z : point.x;
        }
    }
    // Each loop started with its wave and stopped with a fade after its removal.
    const std::map<std::string, int> starts{{"_1", 2}, {"_2", 1}, {"_3", 1}};
    for (const auto& [suffix, count] : starts) {
        for (const std::string& tail : {std::string(), std::string("_Reverb_2D")}) {
            const std::string path = "event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_ORRIVAX_grosseBOULE" + suffix + tail;
            EXPECT_EQ(Calls(Brasswick::Engine::AudioCall::Kind::Start, path), count) << path;
            EXPECT_EQ(Calls(Brasswick::Engine::AudioCall::Kind::StopFadeOut, path), count) << path;
            EXPECT_EQ(Calls(Brasswick::Engine::AudioCall::Kind::Stop, path), 0) << path << " never cut";
        }
    }
    EXPECT_EQ(Moves(0).size(), 3u) << "north to the grid's edge";
    EXPECT_EQ(Moves(1).size(), 3u) << "south to the grid's edge";
    EXPECT_EQ(Moves(2).size(), 7u) << "east to the grid's edge";

    const auto openers = HitOpeners();
    ASSERT_EQ(openers.size(), 3u) << "three units burnt, one lane each";
    EXPECT_EQ(openers[0], Moves(0)[1]);
    EXPECT_EQ(openers[1], Moves(1)[1]);
    EXPECT_EQ(openers[2], Moves(2)[2]);
    for (int n = 0; n < 3; ++n) {
        const std::vector<std::string> shown = lanes.Texts(TimelineConfig::GetCharacterLayer(n));
        const bool physical = std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
            return text.rfind("StepHUDINodeTextInfoShow", 0) == 0 && text.find("physical: 3 damage") != std::string::npos;
        });
        EXPECT_TRUE(physical) << "hit " << n << " shows 3 physical health damage on its own lane";
    }

    for (Entities::INodeDestroyable* unit : std::vector<Entities::INodeDestroyable*>{north, south, east}) {
        EXPECT_EQ(Points(unit), before[unit] - 3) << Cindral::Config::NodeName::Of(unit);
    }
    for (Entities::INodeDestroyable* unit : std::vector<Entities::INodeDestroyable*>{aside, warrior, drudge}) {
        EXPECT_EQ(Points(unit), before[unit]) << Cindral::Config::NodeName::Of(unit);
    }
    EXPECT_EQ(task->targets, (std::set<Entities::INodeDestroyable*>{north, south, east}));
    const std::vector<std::string> cleaned = lanes.TextsOf({"StepNodeCleanTriggerEvents"});
    EXPECT_EQ(cleaned.size(), 4u) << "the three units hit, then the boss";
    EXPECT_EQ(skill->GetData()->nbUseTotal, 1);
}

// What is tested: the once-per-use rule and the cache taken at the start.
// Actions: per row, place a unit and bend the lanes as the row says, then use the fire wave;
// for the moving rows, move a unit during the cast.
// Expected: the row's units burnt once each, on the lanes of the first wave that reached them;
// a unit moved off its lane during the cast still burnt, one moved onto a lane not.
TEST_F(OrrivaxAbilitiesTest, AUnitIsBurntOnceWhereItStoodWhenTheUseBegan)
{
    auto* unit = DrudgeOn(21, 8, "Target");
    auto* other = DrudgeOn(10, 8, "Other");
    ASSERT_TRUE(unit && other);
    struct Row {
        const char* what;
        // The east lane moved to start at (19, 8)-(19, 9): it crosses the north lane at (21, 8).
        bool crossLanes;
        // The north lane's two starts on one cell: both cells of its front are the unit's.
        bool sameFrontCells;
        // During the cast: the target steps off its lane; the other unit steps onto it.
        bool moveDuringCast;
        int expectedTargetLoss;
        int expectedOtherLoss;
        std::size_t expectedHits;
    };
    const Row rows[] = {
        {"crossing lanes", true, false, false, 3, 0, 1},
        {"both front cells", false, true, false, 3, 0, 1},
        {"moved during the cast", false, false, true, 3, 0, 1},
    };
    NodeVexilOrrivaxFireWaveDirection* northLane = boss->fireWaveDirectionZ.Get();
    NodeVexilOrrivaxFireWaveDirection* eastLane = boss->fireWaveDirectionX.Get();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        unit->SetGridNode(grid->GetNode(21, 8));
        other->SetGridNode(grid->GetNode(10, 8));
        PlaceAt(northLane->tile1.Get(), 20, 6);
        PlaceAt(northLane->tile2.Get(), row.sameFrontCells ? 20 : 21, 6);
        if (row.sameFrontCells) unit->SetGridNode(grid->GetNode(20, 8));
        PlaceAt(eastLane->tile1.Get(), row.crossLanes ? 19 : 22, row.crossLanes ? 8 : 4);
        PlaceAt(eastLane->tile2.Get(), row.crossLanes ? 19 : 22, row.crossLanes ? 9 : 5);
        const int targetBefore = Points(unit);
        const int otherBefore = Points(other);
        auto task = FireWave(boss);
        const auto onFrame = [&](int frame) {
            if (!row.moveDuringCast || frame != 10) return;
            unit->SetGridNode(grid->GetNode(10, 9));
            other->SetGridNode(grid->GetNode(21, 8));
        };
        ASSERT_GE(FramesToEnd(task, 900, onFrame), 75);
        EXPECT_EQ(Points(unit), targetBefore - row.expectedTargetLoss);
        EXPECT_EQ(Points(other), otherBefore - row.expectedOtherLoss);
        const auto openers = HitOpeners();
        ASSERT_EQ(openers.size(), row.expectedHits);
        EXPECT_EQ(openers[0], Moves(0)[1]) << "burnt by the north wave, as it reached the unit's row";
        if (row.crossLanes) EXPECT_GE(Moves(2).size(), 2u) << "the east wave crossed the unit's cell too";
        Heal(unit);
        ASSERT_EQ(Points(unit), targetBefore) << "healed for the next row";
    }
}

// What is tested: the stop of a wave whose next cell lies below its limit, and lanes whose marker
// lacks one of its starts.
// Actions: per row, break the east lane as the row says (a unit stands on it), use the fire wave.
// Expected: below the limit: the east lane shows its effect, turns it and removes it, no move and
// no hit; a missing start: nothing on the east lane and one error naming the marker and the
// field; the other waves run as ever.
TEST_F(OrrivaxAbilitiesTest, AnEastWaveBelowItsLimitOrWithoutAStartBurnsNothing)
{
    auto* east = DrudgeOn(25, 5, "East");
    ASSERT_NE(east, nullptr);
    NodeVexilOrrivaxFireWaveDirection* lane = boss->fireWaveDirectionX.Get();
    struct Row {
        const char* what;
        float positionLimit;
        const char* missing;
    };
    const Row rows[] = {
        {"limit above the lane", 31.0f, nullptr},
        {"no vfxStart", 0.0f, "vfxStart"},
        {"no tile1", 0.0f, "tile1"},
        {"no tile2", 0.0f, "tile2"},
    };
    const Brasswick::Engine::ObjectRef<GameObject> starts[] = {lane->vfxStart, lane->tile1, lane->tile2};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        logs->entries.clear();
        lane->vfxStart = starts[0];
        lane->tile1 = starts[1];
        lane->tile2 = starts[2];
        lane->positionLimit = row.positionLimit;
        const std::string missing = row.missing ? row.missing : "";
        if (missing == "vfxStart") lane->vfxStart = nullptr;
        if (missing == "tile1") lane->tile1 = nullptr;
        if (missing == "tile2") lane->tile2 = nullptr;
        const int before = Points(east);
        ASSERT_GE(FramesToEnd(FireWave(boss)), 75);
        EXPECT_EQ(Points(east), before);
        EXPECT_TRUE(HitOpeners().empty());
        const TimelineConfig::LAYER eastLane = TimelineConfig::GetInteractiveLayer(2);
        if (row.missing) {
            EXPECT_TRUE(lanes.Lane(eastLane).empty());
            EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Error, {"FireWaves/East", missing}), 1);
        } else {
            const std::vector<std::string> kinds = Kinds(eastLane);
            ASSERT_EQ(kinds.size(), 3u);
            EXPECT_EQ(kinds[1], "StepGameObjectLookAt");
            EXPECT_EQ(kinds[2], "StepGameObjectDestroy");
        }
        for (int wave : {0, 1, 3}) EXPECT_FALSE(Moves(wave).empty()) << "wave " << wave;
    }
}

// What is tested: the wave's damage, its payment and its owner check.
// Actions: per row, set the record's range, use the fire wave on a unit; watch the skill's uses when
// the unit's points first drop; last, let the warrior run the task.
// Expected: a loss within the range read lowest first, as health damage past no armour roll;
// no use counted while the waves resolve, one at the end; the warrior's run burns nothing, pays
// nothing and queues nothing.
TEST_F(OrrivaxAbilitiesTest, TheWaveHitsFlatFromTheRangeAndIsPaidAfterTheWaves)
{
    auto* target = DrudgeOn(21, 8, "Target");
    ASSERT_NE(target, nullptr);
    struct Row {
        int min, max;
    };
    // Within the drudge's points, so every row finds it alive.
    ASSERT_GE(Points(target), 3);
    for (const Row& row : {Row{3, 3}, Row{1, 2}, Row{3, 1}}) {
        SCOPED_TRACE(std::to_string(row.min) + ".." + std::to_string(row.max));
        Record().minDamageFireWave = row.min;
        Record().maxDamageFireWave = row.max;
        Heal(target);
        const int before = Points(target);
        auto task = FireWave(boss);
        Data::ISkill* skill = task->GetSkill();
        int usesWhenBurnt = -1;
        const auto onFrame = [&](int) {
            if (usesWhenBurnt < 0 && Points(target) < before) usesWhenBurnt = skill->GetData()->nbUseTotal;
        };
        ASSERT_GE(FramesToEnd(task, 900, onFrame), 75);
        const int lost = before - Points(target);
        EXPECT_GE(lost, std::min(row.min, row.max));
        EXPECT_LE(lost, std::max(row.min, row.max));
        EXPECT_EQ(usesWhenBurnt, 0) << "paid after the waves";
        EXPECT_EQ(skill->GetData()->nbUseTotal, 1);
    }

    const int before = Points(target);
    auto wrong = FireWave(warrior);
    ASSERT_GE(FramesToEnd(wrong), 0);
    EXPECT_EQ(Points(target), before);
    EXPECT_EQ(wrong->GetSkill()->GetData()->nbUseTotal, 0) << "not paid";
    EXPECT_TRUE(lanes.All().empty());
}

// What is tested: the fire-wave range a definition gives, and one written the wrong way round.
// Actions: read the test boss's record; load a definition whose minimum is above its maximum.
// Expected: the record holds the definition's 3..3 (its room authors none); the broken one loads
// with one error naming its file and the field, its range read lowest first.
TEST_F(OrrivaxAbilitiesTest, AFireWaveRangeAboveItselfIsAContentErrorReadLowestFirst)
{
    EXPECT_EQ(Record().minDamageFireWave, 3);
    EXPECT_EQ(Record().maxDamageFireWave, 3);

    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "definitions");
    std::ofstream(folder.Path() / "definitions" / "BrokenOrrivax.json")
        << R"({"type": "VexilOrrivaxDataBase", "guid": "5d3c55a1-7f5e-4c1b-9a64-0e0c7d3f2b11", "name": "BrokenOrrivax",
              "unitName": "Units/VexilOrrivax", "minDamageFireWave": 7, "maxDamageFireWave": 2})";
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry{types};
    ASSERT_TRUE(Entities::EntityContent::Register(registry));
    const auto result = registry.Load(folder.Path());
    int naming = 0;
    for (const std::string& error : result.errors) {
        const bool named = error.find("BrokenOrrivax.json") != std::string::npos && error.find("minDamageFireWave") != std::string::npos;
        naming += named ? 1 : 0;
    }
    EXPECT_EQ(naming, 1) << (result.errors.empty() ? std::string("no error") : result.errors.front());
    const auto broken = registry.FindByName<Entities::VexilOrrivaxDataBase>("BrokenOrrivax");
    ASSERT_NE(broken, nullptr) << "the asset still loads";
    EXPECT_EQ(broken->minDamageFireWave, 2);
    EXPECT_EQ(broken->maxDamageFireWave, 7);
    Entities::EntityContent::Unregister(registry);
    Brasswick::Engine::ContentRegistry::SetCurrent(&content.registry);
}

// What is tested: the taunt's line sequence over the test boss's three lines (sound entries: the
// first line's event, then "", then none).
// Actions: per row, set the saved line index and run the taunt.
// Expected: paid every time; the camera on the boss (tolerance 2, control kept); for a line in
// range the boss's translated name floating over it (white, until hidden), one story message of the
// line under the boss's own name and avatar (it has no speaking character), playing the line's own sound only when it has a non-empty one,
// the index moved on, then the text hidden; out of range only the camera, the index kept.
TEST_F(OrrivaxAbilitiesTest, TheTauntSpeaksTheNextLineAndPastTheLastOnlyCentres)
{
    const auto* definition = dynamic_cast<const Entities::VexilOrrivaxDataBase*>(Record().GetDefinition());
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->tauntSentences.size(), 3u);
    ASSERT_EQ(definition->tauntCharacter, nullptr) << "the test boss speaks under its own name";
    struct Row {
        int index;
        bool speaks;
        std::string soundEvent;
    };
    const Row rows[] = {
        {0, true, "event:/VO/VexilOrrivax_Taunt_1"},
        {1, true, ""},
        {2, true, ""},
        {3, false, ""},
        {-1, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("line " + std::to_string(row.index));
        Record().tauntIndex = row.index;
        Data::ISkill* skill = Give(*boss, "Orrivax Taunt");
        ASSERT_NE(skill, nullptr);
        ASSERT_GE(FramesToEnd(std::make_shared<Enemy::Tasks::TaskSkillOrrivaxTaunt>(boss, skill), 900, ReadTheDialog), 0)
            << ::testing::PrintToString(lanes.Texts());
        EXPECT_EQ(skill->GetData()->nbUseTotal, 1);
        const auto cameras = lanes.Of<Blackbox::Steps::StepCameraCenter>();
        ASSERT_EQ(cameras.size(), 1u);
        const auto* camera = cameras.front().As<Blackbox::Steps::StepCameraCenter>();
        EXPECT_EQ(camera->GetPosition(), boss->GetCenterPosition());
        EXPECT_EQ(camera->GetTolerance(), 2.0f);
        EXPECT_FALSE(camera->GetDisableControlCamera());
        const auto names = lanes.Of<Timelines::StepHUDINodeTextInfoShow>();
        const auto stories = lanes.Of<Timelines::StepUIStoryMainShow>();
        const auto hides = lanes.Of<Timelines::StepHUDINodeTextInfoForceHide>();
        if (!row.speaks) {
            EXPECT_TRUE(names.empty() && stories.empty() && hides.empty());
            EXPECT_EQ(Record().tauntIndex, row.index);
            continue;
        }
        ASSERT_EQ(names.size(), 1u);
        const auto* name = names.front().As<Timelines::StepHUDINodeTextInfoShow>();
        EXPECT_EQ(name->GetLine1(), "Vexil Orrivax");
        EXPECT_EQ(name->GetColor1(), (Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(name->GetDuration(), -1.0f);
        ASSERT_EQ(stories.size(), 1u);
        const auto& messages = stories.front().As<Timelines::StepUIStoryMainShow>()->GetMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, definition->tauntSentences[static_cast<std::size_t>(row.index)]);
        EXPECT_EQ(messages[0].character, nullptr);
        EXPECT_EQ(messages[0].name, "Units/VexilOrrivax");
        EXPECT_EQ(messages[0].portrait, "pictures/avatars/vexil_lord.png");
        EXPECT_EQ(messages[0].oneSoundEventOnly, !row.soundEvent.empty());
        EXPECT_EQ(messages[0].dialogEvent, row.soundEvent);
        EXPECT_EQ(Record().tauntIndex, row.index + 1);
        ASSERT_EQ(hides.size(), 1u);
        EXPECT_EQ(lanes.All().back().kind, "StepHUDINodeTextInfoForceHide") << "hidden once the dialog is over";
    }

    // Run by another unit it is paid and does nothing more.
    Record().tauntIndex = 0;
    Data::ISkill* skill = Give(*warrior, "Orrivax Taunt");
    ASSERT_GE(FramesToEnd(std::make_shared<Enemy::Tasks::TaskSkillOrrivaxTaunt>(warrior, skill), 900, ReadTheDialog), 0);
    EXPECT_EQ(skill->GetData()->nbUseTotal, 1);
    EXPECT_TRUE(lanes.Of<Blackbox::Steps::StepCameraCenter>().empty());
    EXPECT_TRUE(lanes.Of<Timelines::StepUIStoryMainShow>().empty());
    EXPECT_EQ(Record().tauntIndex, 0);
}

// What is tested: the wake as content names it.
// Actions: make the triggerable task by its class name; run it on the sleeping boss; destroy the
// boss and run a fresh one.
// Expected: the activation class; the boss found and woken; without a boss nothing, with a
// warning.
TEST_F(OrrivaxAbilitiesTest, TheActivationIsATriggerableTaskThatWakesTheBoss)
{
    Record().isActivated = false;
    const std::shared_ptr<Battle::Tasks::ITaskTriggerable> made =
        Interactive::Tasks::TriggerableTasks::Create("TaskSkillOrrivaxActivation");
    auto activation = std::dynamic_pointer_cast<Enemy::Tasks::TaskSkillOrrivaxActivation>(made);
    ASSERT_NE(activation, nullptr);
    ASSERT_GE(FramesToEnd(activation), 0);
    EXPECT_EQ(activation->orrivax, boss);
    EXPECT_TRUE(Record().isActivated);

    GameObject::Destroy(boss->GetGameObject());
    for (int frame = 0; frame < 2; ++frame) app->Tick();
    logs->entries.clear();
    auto again = std::make_shared<Enemy::Tasks::TaskSkillOrrivaxActivation>();
    ASSERT_GE(FramesToEnd(again), 0);
    EXPECT_EQ(again->orrivax, nullptr);
    EXPECT_EQ(logs->Count(Brasswick::Engine::LogType::Warning, {"TaskSkillOrrivaxActivation"}), 1);
}

} // namespace OrrivaxAbilitiesTests
