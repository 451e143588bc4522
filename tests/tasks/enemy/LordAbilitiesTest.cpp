/*
 * Runs the abilities of three enemy lords on a small live battle and compares the timeline steps
 * they queue, and the state they leave, with recorded expectations. The fixture spawns the lords,
 * hands out points and installs the static managers, which outlive a test and so are partly reset
 * in its teardown. A typical test prepares health, armour or points, runs a task through a
 * LaneReader, lets the timeline play out, then reads the state. The order matters: effects may
 * still be queued when the task itself is done. The last test leaves the battle aside and checks
 * the content that ships with the game: class names, skill lists and limits.
 */
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "support/LaneReader.h"

#include "data/SkillBehaviourTask.h"
#include "data/SkillData.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/EntityLife.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeRaggantSpawn.h"
#include "entities/NodeRaggantSpawnData.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "blackbox/BlackboxText.h"
#include "data/SkillBehaviourTarget.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "hub/Mission.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/enemy/TaskSkillLordHealAllExecute.h"
#include "tasks/enemy/TaskSkillLordMorkhalSwapArmor.h"
#include "tasks/enemy/TaskSkillLordQuthranCollectCognitionExecute.h"
#include "tasks/enemy/TaskSkillLordReviveTargetExecute.h"
#include "tasks/enemy/TaskSkillLordTirzhelHeal.h"
#include "tasks/enemy/TaskSkillLordTirzhelReinforcementExecute.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnExecute.h"
#include "tasks/unitturn/SkillTaskTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace SkillTaskBaseTests::LordAbilityTests {
namespace {

using TYPE = Entities::EntityLife::TYPE;
using Strings = std::vector<std::string>;

// The lords Tirzhel (3 Raggants a turn, at most 5, 5 health per fallen one), Morkhal and Quthran
// of the enemy's beside the fixture's drudge (2, 2) and warrior (6, 2), with the mission's spawn
// configuration, a turn order and the effect library's lord effects. The room of placed things
// (TestPlacementZones) can be laid over the battle: two sarcophagi and five Raggant spawn points.
class LordAbilitiesTest : public SkillTaskBaseFixture {
protected:
    // Spawns a unit on the enemy side from a named definition, ready to be found by the abilities'
    // searches. A failed spawn comes back as null instead of failing here, so callers have to
    // assert on the result before they use it.
    template <class E, class D>
    auto* Unit(const std::string& definition, const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), vexil);
        if (!unit) return unit;
        // The flag is set before the refresh, so the refreshed search sees the unit as active; the
        // other way round it would be refreshed with the old flag.
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        // A fatal assertion in the base setup leaves that function alone, not this one. Without
        // this check the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        // The streamed message is evaluated on failure alone, so front() is not reached while the
        // error list is empty.
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        Battle::BattleManager::gridManager = manager;
        DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
        DungeonManager::mission->randomSpawnConfig = content.Named<Exploration::RandomSpawnConfig>("SpawnConfig_Default");
        ASSERT_NE(DungeonManager::mission->randomSpawnConfig, nullptr);
        // The turn manager lives on an object of the test's scene, while BattleManager keeps a
        // static pointer to it. That pointer is cleared in TearDown, before the base fixture takes
        // its own things down.
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
        // An effect library that already exists is reused and its paths overwritten; one is
        // created in the scene if there is none.
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        if (!effects) effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        ASSERT_NE(effects, nullptr);
        // The last part of these paths is the name that the expected StepVFXPlay lines show, so a
        // renamed effect here changes the recorded steps below.
        effects->genericBuffAdded = "Effects/VFX/genericBuffAdded";
        effects->umbrathHeal = "Effects/VFX/umbrathHeal";
        effects->cognitionExtraction = "Effects/VFX/cognitionExtraction";
        effects->lordHealAll = "Effects/VFX/lordHealAll";
        effects->morkhalGlitches = "Effects/VFX/morkhalGlitches";
        effects->quthranCognitionSteal = "Effects/VFX/quthranCognitionSteal";
        // These cells fix the coordinates in the expected steps. The warrior on cell (6, 2) is
        // recorded at (21.5, 0, 27.5), which puts a cell at 15.5 + x and 25.5 + z. The lords stand
        // half a unit farther on both axes: Tirzhel on (4, 6) gives 19.5 + 0.5 = 20 and 31.5 + 0.5
        // = 32. Moving a lord means recording the steps again.
        tirzhel = Unit<Entities::VexilLordTirzhel, Entities::VexilLordTirzhelDataBase>("TestUnit_VexilLordTirzhel_Legions", "Tirzhel", 4, 6);
        morkhal = Unit<Entities::VexilLordMorkhal, Entities::VexilLordMorkhalDataBase>("TestUnit_VexilLordMorkhal", "Morkhal", 8, 6);
        quthran = Unit<Entities::VexilLordQuthran, Entities::VexilLordQuthranDataBase>("TestUnit_VexilLordQuthran", "Quthran", 12, 6);
        ASSERT_TRUE(tirzhel && morkhal && quthran);
        // The base fixture spawned the warrior, so it did not pass through Unit and needs the same
        // activation here to count as an ally in the heal.
        warrior->Record().isActive = true;
        warrior->RefreshSearch();
        // Both the paying abilities and the cognition theft work on these points, so every side
        // starts from the same known 5.
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    }
    void TearDown() override
    {
        // Statics survive the fixture, so they are reset here: the next test would otherwise
        // inherit a dangling turn manager, this mission and a spawn index that has already moved
        // on. The base teardown comes last, once nothing here refers to its scene.
        Battle::BattleManager::turnManager = nullptr;
        DungeonManager::mission = nullptr;
        Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute::nbSpawnIndex = 0;
        SkillTaskBaseFixture::TearDown();
    }

    // Lays the room of placed things over the battle and sets its spawners up as a room does:
    // prepared and initialised, on their cells, of the enemy side and awake. Returns the spawn
    // points in the burrow's order.
    std::vector<Entities::NodeRaggantSpawn*> LoadBurrows()
    {
        // The checks in this function are EXPECT, because the ASSERT macros return without a value
        // and need a void function. On failure an empty list is returned, which the caller's count
        // of five then catches.
        std::string error;
        // Additive loading keeps the battle's scene and its units in place next to the room.
        Brasswick::Engine::Scene* placed =
            app->Scenes().LoadScene("TestPlacementZones", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(placed, nullptr) << error;
        Brasswick::Engine::GameObject* room = nullptr;
        // After a failed load the loop walks an empty list instead of dereferencing null, so the
        // failure is reported and the test does not crash.
        for (Brasswick::Engine::GameObject* root : placed ? placed->GetRootGameObjects() : std::vector<Brasswick::Engine::GameObject*>{}) {
            if (root->Name() == "Room") room = root;
        }
        EXPECT_NE(room, nullptr);
        if (!room) return {};
        // Initialisation runs before the spawners are readied, so the side, position and
        // wakefulness given below are the last values written.
        Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        // Generic because it serves two unrelated lists, sarcophagi and spawn points. Handing the
        // transform's position to SetPosition brings the node in line with where the scene placed
        // it.
        auto ready = [this](auto* spawner) {
            spawner->SetPosition(spawner->GetTransform()->Position());
            spawner->player = vexil;
            spawner->SetAwake(true);
        };
        // The sarcophagi become as awake and as much the enemy's as the points, so neither being
        // asleep nor being on another side can explain why the reinforcement passes them over.
        for (auto* coffin : room->GetComponentsInChildren<Entities::NodeSarcophagus>()) ready(coffin);
        auto points = room->GetComponentsInChildren<Entities::NodeRaggantSpawn>();
        for (auto* point : points) ready(point);
        // One frame passes before the points are handed out, giving initialisation and waking a
        // chance to do work they leave to an update.
        app->Tick();
        return points;
    }
    int RaggantsAlive() const
    {
        int count = 0;
        for (Entities::INodeDestroyable* unit : Cindral::Config::SearchINodeDestroyableFactory::GetAllActiveAlive()) {
            // Compares the exact dynamic class, so a class derived from the Raggant would not be
            // counted. The null test has to come first: typeid on a dereferenced null pointer
            // throws.
            if (unit && typeid(*unit) == typeid(Entities::NodeVexilRaggant)) ++count;
        }
        return count;
    }
    // Frames until nothing is queued on the timeline.
    void PlayOut()
    {
        // The frame limit turns a timeline that never drains into a failed expectation below
        // instead of a hang. Run returning does not mean an empty timeline, which is why the tests
        // call this before they read final state.
        for (int frame = 0; frame < 3000 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    }
    // Gives -1 for a missing skill or missing data, a value no expected count uses. The total is
    // cumulative: a skill used in two rows of a table reads 2 after the second.
    static int Uses(Data::ISkill* skill) { return skill && skill->GetData() ? skill->GetData()->nbUseTotal : -1; }
    int Points(const std::shared_ptr<Entities::Player>& side) const { return Side(side)->GetNodePlayerData()->tacticalPoint; }
    Entities::NodeVexilLordTirzhelData& TirzhelRecord() const
    {
        // The cast to a reference throws if the record is of another type, so a wrong record
        // cannot go unnoticed. The result refers to the live record, and writing nbDeadRaggant
        // through it is what the heal then reads.
        return dynamic_cast<Entities::NodeVexilLordTirzhelData&>(tirzhel->Record());
    }

    // Plain pointers to components and units that the fixture does not delete. A new fixture
    // object is made for each test, so they start as null every time.
    Battle::TurnManager* turns = nullptr;
    Entities::NodeVexilLordTirzhel* tirzhel = nullptr;
    Entities::NodeVexilLordMorkhal* morkhal = nullptr;
    Entities::NodeVexilLordQuthran* quthran = nullptr;
};

// The step kinds the recorded sequences are compared on; steps of other kinds are dropped. Kept
// steps come back in the order they were played, not in the order of this list, so adding a kind
// can lengthen every sequence checked with it.
const Strings kShownKinds{"StepUITurnEntitiesRefresh", "StepWait", "StepINodeAnimateState", "StepWaitForNodeEvent",
                          "StepHUDINodeTextInfoShow", "StepFmodEventPlayOneShot", "StepVFXPlay", "StepINodeLookAt",
                          "StepCameraCenter", "StepCameraCenterViewPointsStart", "StepCameraCenterViewPointsEnd",
                          "StepNodeCleanTriggerEvents", "StepHUDINodeDestroyableHealthShow",
                          "StepHUDINodeDestroyableHealthRefresh", "StepHUDINodeDestroyableHealthHide",
                          "StepUICognitionPointsSpend"};

// Formats the steps as quoted, comma-ended lines, so a failure message can be pasted straight into
// an expected list.
std::string Joined(const Strings& lines)
{
    std::string text;
    for (const std::string& line : lines) text += "\n    \"" + line + "\",";
    return text;
}

// What is tested: the blood protocol the battle runs after every action.
// Actions: Tirzhel at 10 of 30 health counts 3 fallen Raggants (5 health each); the heal runs;
// it runs again with the count at 0.
// Expected: the count back to 0, the maximum 45 and the health 25; the camera, the health bar and
// the two texts ("+15 maximum health" in the health colour, then the protocol's name), the
// ability and its two effects; the second run changes and shows nothing.
TEST_F(LordAbilitiesTest, BloodProtocolTurnsFallenRaggantsIntoHealth)
{
    tirzhel->GetLife()->Set(TYPE::HEALTH, 10);
    // The count is written directly, with no Raggant spawned or killed. It is worth 3 x 5 = 15,
    // added to both the maximum and the current health: 30 becomes 45 and 10 becomes 25, so the
    // lord is still 20 short of full.
    TirzhelRecord().nbDeadRaggant = 3;
    LaneReader lanes;
    // The heal takes the lord and no skill. Its expected list accordingly has no
    // StepUITurnEntitiesRefresh, the step that accompanies payment in the skill tests.
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillLordTirzhelHeal>(tirzhel), 3000));
    PlayOut();
    EXPECT_EQ(TirzhelRecord().nbDeadRaggant, 0);
    EXPECT_EQ(tirzhel->GetLife()->GetMax(TYPE::HEALTH), 45);
    EXPECT_EQ(tirzhel->GetLife()->Get(TYPE::HEALTH), 25);
    const Strings shown = lanes.TextsOf(kShownKinds);
    EXPECT_EQ(shown, (Strings{
                         "StepCameraCenter (20, 0, 32) tolerance 2 speed 37.7359",
                         "StepHUDINodeDestroyableHealthRefresh Tirzhel",
                         "StepHUDINodeDestroyableHealthShow Tirzhel -1",
                         "StepHUDINodeTextInfoShow Tirzhel 2 | 1: +15 maximum health (0.89, 0.07, 0, 1) | 2: Blood protocol (1, 1, 1, 1)",
                         "StepINodeAnimateState Tirzhel Special_Ability",
                         "StepWait 1",
                         "StepVFXPlay umbrathHeal at (20, 0, 32)",
                         "StepVFXPlay cognitionExtraction at (20, 0, 32)",
                         "StepWait 0.5",
                         "StepHUDINodeDestroyableHealthHide Tirzhel",
                     }))
        << Joined(shown);

    // A new reader starts without the first run's steps. With the count at 0 there is nothing to
    // play, so a far lower frame limit is enough.
    LaneReader again;
    ASSERT_TRUE(again.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillLordTirzhelHeal>(tirzhel), 300));
    EXPECT_TRUE(again.TextsOf(kShownKinds).empty());
    EXPECT_EQ(tirzhel->GetLife()->GetMax(TYPE::HEALTH), 45);
}

// What is tested: Tirzhel's reinforcement by its limits: 3 a turn, at most 5 in battle.
// Actions: over the placed room's five spawn points (and two sarcophagi), the skill runs with 4
// Raggants alive; then with none alive and only two points left able to execute; then used by
// Morkhal.
// Expected: one point set off, then both; the sarcophagi never; the call's text, sound, ability
// and effect before the release; Morkhal pays and sets off nothing.
TEST_F(LordAbilitiesTest, ReinforcementSetsOffSpawnPointsWithinTheLordsLimits)
{
    const std::vector<Entities::NodeRaggantSpawn*> points = LoadBurrows();
    ASSERT_EQ(points.size(), 5u);
    Data::ISkill* legions = Give(*tirzhel, "Lord Tirzhel Endless Legions");
    // The same skill asset on a lord it is not meant for. It is a skill object of its own, so its
    // uses are counted apart from Tirzhel's.
    Data::ISkill* wrong = Give(*morkhal, "Lord Tirzhel Endless Legions");
    ASSERT_TRUE(legions && wrong);
    // Adds up the executions of the five points, so the checks do not depend on which points the
    // ability picks.
    const auto executions = [&] {
        int total = 0;
        for (auto* point : points) total += point->GetCurrentExecution();
        return total;
    };
    std::vector<Entities::NodeVexilRaggant*> raggants;
    for (int i = 0; i < 4; ++i) {
        raggants.push_back(Unit<Entities::VexilRaggant, Entities::VexilRaggantDataBase>("TestUnit_VexilRaggant",
                                                                                        "Raggant" + std::to_string(i), 2 + 2 * i, 8));
        ASSERT_NE(raggants.back(), nullptr);
    }
    // Confirms the starting number before the run: with fewer than four found alive, the room left
    // would be larger and the expected single release wrong.
    ASSERT_EQ(RaggantsAlive(), 4);

    LaneReader lanes;
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillLordTirzhelReinforcementExecute>(tirzhel, legions), 3000));
    PlayOut();
    // The smaller of the two limits decides: 3 a turn against 5 - 4 = 1, hence one point although
    // five are ready.
    EXPECT_EQ(executions(), 1) << "5 - 4 leaves room for one";
    EXPECT_EQ(RaggantsAlive(), 5);
    EXPECT_EQ(Uses(legions), 1);
    const Strings call = lanes.TextsOf(Strings{"StepHUDINodeTextInfoShow", "StepFmodEventPlayOneShot", "StepINodeAnimateState",
                                                "StepWait", "StepVFXPlay"});
    // Has to be fatal, since taking begin() + 5 of a shorter list would be undefined.
    ASSERT_GE(call.size(), 5u);
    // Only the opening of the sequence is compared, because the release that follows can add steps
    // of the same kinds.
    EXPECT_EQ(Strings(call.begin(), call.begin() + 5),
              (Strings{
                  "StepHUDINodeTextInfoShow Tirzhel 1.5 | 1: Endless legions (1, 1, 1, 1)",
                  "StepFmodEventPlayOneShot event:/ANIMATIONS_PERSONNAGES/LORD_TIRZHEL/M_Anim_LORD_TIRZHEL_Call_Raggants",
                  "StepINodeAnimateState Tirzhel Special_Ability",
                  "StepWait 1",
                  "StepVFXPlay genericBuffAdded at (20, 0, 32)",
              }))
        << Joined(call);

    // Every Raggant gone; three of the points spent, so two remain for the three allowed.
    for (Entities::INodeDestroyable* unit : Cindral::Config::SearchINodeDestroyableFactory::GetAllActiveAlive()) {
        // Setting health to 0 takes the units out of the alive search without running a death
        // sequence. It covers the Raggant just released too, so all five places are free again.
        if (unit && typeid(*unit) == typeid(Entities::NodeVexilRaggant)) unit->GetLife()->Set(TYPE::HEALTH, 0);
    }
    int spent = 0;
    for (auto* point : points) {
        // A limit of 1 exhausts the point used in the first run. Two of the four unused ones are
        // then spent by hand, 1 + 2 = 3, which leaves two able to execute.
        point->GetNodeRaggantSpawnData()->maxExecution = 1;
        if (point->GetCurrentExecution() == 0 && spent < 2) {
            point->IncreaseCurrentExecution();
            ++spent;
        }
    }
    ASSERT_EQ(executions(), 3);
    ASSERT_TRUE(Run(std::make_shared<Enemy::Tasks::TaskSkillLordTirzhelReinforcementExecute>(tirzhel, legions), 3000));
    PlayOut();
    // The lord's limits now allow 3, the smaller of 3 and 5 - 0, but two points can answer: 3 + 2
    // = 5. The shortfall is accepted and the ability still completes.
    EXPECT_EQ(executions(), 5) << "both that could still execute";
    EXPECT_EQ(RaggantsAlive(), 2);

    // All five points have used up their limit of 1. Unless it is replaced, an unchanged total
    // after Morkhal's run would say nothing about the owner being the reason.
    for (auto* point : points) point->GetNodeRaggantSpawnData()->maxExecution = -1;
    LaneReader none;
    ASSERT_TRUE(none.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillLordTirzhelReinforcementExecute>(morkhal, wrong), 3000));
    PlayOut();
    EXPECT_EQ(Uses(wrong), 1) << "paid all the same";
    EXPECT_EQ(executions(), 5);
    EXPECT_TRUE(none.TextsOf(Strings{"StepHUDINodeTextInfoShow", "StepFmodEventPlayOneShot"}).empty());
}

// What is tested: the lords' other abilities, each on its own owner.
// Actions: per row, set the battle up, run the ability to its end and play it out.
// Expected: the row's recorded steps; its state afterwards.
TEST_F(LordAbilitiesTest, EachLordAbilityPlaysItsSequenceAndChangesWhatItIsFor)
{
    using namespace Cindral::Dungeon::Enemy::Tasks;
    using Task = std::shared_ptr<Blackbox::Tasks::ITask>;
    // The preparation sits in make rather than in the table, so it runs when its row is reached.
    // State carries over from row to row, which makes their order part of the test: the second
    // armour swap starts from what the first one left.
    struct Row {
        const char* what;
        std::function<Task()> make;
        Strings shown;
        std::function<void()> check;
    };
    Data::ISkill* healAll = Give(*tirzhel, "Lord Reanimation Protocol");
    Data::ISkill* revive = Give(*quthran, "Lord Revive Target");
    Data::ISkill* swap = Give(*morkhal, "Lord Morkhal Nightmare Shroud");
    Data::ISkill* theft = Give(*quthran, "Lord Quthran Reclaim Protocol");
    ASSERT_TRUE(healAll && revive && swap && theft);
    Entities::NodeVexilRaggant* raggant =
        Unit<Entities::VexilRaggant, Entities::VexilRaggantDataBase>("TestUnit_VexilRaggant", "Raggant", 6, 8);
    ASSERT_NE(raggant, nullptr);
    const auto health = [](Entities::INodeDestroyable* unit) { return unit->GetLife()->Get(TYPE::HEALTH); };
    // Sets health relative to the unit's maximum, so the wounded rows hold whatever maximum the
    // definition gives.
    const auto missing = [](Entities::INodeDestroyable* unit, int amount) {
        unit->GetLife()->Set(TYPE::HEALTH, unit->GetLife()->GetMax(TYPE::HEALTH) - amount);
    };

    const std::vector<Row> rows{
        {"heal all: every wounded ally in reach, one after the other",
         [&]() -> Task {
             missing(warrior, 7);
             missing(raggant, 2);
             return std::make_shared<TaskSkillLordHealAllExecute>(tirzhel, healAll);
         },
         {
             "StepVFXPlay cognitionUse at (20, 0, 32)",
             "StepUICognitionPointsSpend",
             "StepUITurnEntitiesRefresh",
             "StepCameraCenterViewPointsStart (20, 0, 32) (21.5, 0, 27.5) (24, 0, 32) (21.5, 0, 33.5) speed 10",
             "StepHUDINodeTextInfoShow Tirzhel 3 | 1: Reanimation protocol (1, 1, 1, 1)",
             "StepINodeAnimateState Tirzhel Special_Ability",
             "StepWaitForNodeEvent Tirzhel VFX_Orb",
             "StepVFXPlay lordHealAll at (20, 0, 32)",
             "StepHUDINodeTextInfoShow Warrior 2 | health: +4 repaired",
             "StepUITurnEntitiesRefresh",
             "StepHUDINodeTextInfoShow Morkhal 2 | health: +0 repaired",
             "StepUITurnEntitiesRefresh",
             "StepHUDINodeTextInfoShow Raggant 2 | health: +2 repaired",
             "StepUITurnEntitiesRefresh",
             "StepNodeCleanTriggerEvents",
             "StepCameraCenterViewPointsEnd",
             "StepWait 3",
         },
         [&] {
             // The repair is 4 for each ally: the warrior, 7 short, ends 3 short, while the
             // Raggant, 2 short, takes only 2. Morkhal is unhurt yet still has its turn in the
             // sequence, with +0. Quthran, farther away, does not appear.
             EXPECT_EQ(health(warrior), warrior->GetLife()->GetMax(TYPE::HEALTH) - 3);
             EXPECT_EQ(health(raggant), raggant->GetLife()->GetMax(TYPE::HEALTH)) << "held to its maximum";
             EXPECT_EQ(Uses(healAll), 1);
         }},
        {"revival of the fallen warrior",
         [&]() -> Task {
             // The revival needs a target that is both at 0 health and marked revivable; health
             // alone is not all this row sets.
             warrior->GetLife()->Set(TYPE::HEALTH, 0);
             warrior->Record().isRevivable = true;
             auto task = std::make_shared<TaskSkillLordReviveTargetExecute>(quthran, revive);
             auto info = std::make_shared<Grids::TargetDestroyableInfo>(quthran, warrior);
             // The target is given the skill's own default targeting before it is handed to the
             // task, as the ability would receive it from a normal aim.
             info->SetResearcher(revive->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo());
             task->AddTargetInfo(info);
             return task;
         },
         {
             "StepVFXPlay cognitionUse at (28, 0, 32)",
             "StepUICognitionPointsSpend",
             "StepUITurnEntitiesRefresh",
             "StepINodeLookAt Quthran (21.5, 0, 27.5) 360 InSine",
             "StepINodeAnimateState Quthran Special_Ability",
             "StepWaitForNodeEvent Quthran VFX_Orb",
             "StepVFXPlay umbrathHeal at (21.5, 0, 27.5)",
             "StepFmodEventPlayOneShot event:/SFX/M_Vexil_Reanimate_2D",
             "StepINodeAnimateState Warrior Reanimate",
             "StepWait 2",
             "StepUITurnEntitiesRefresh",
             "StepNodeCleanTriggerEvents",
         },
         [&] {
             // Only being alive again is checked, so the amount of health restored can be changed
             // without touching this row.
             EXPECT_GT(health(warrior), 0);
             EXPECT_EQ(Uses(revive), 1);
         }},
        {"armour swap of 0 physical and 8 energy",
         [&]() -> Task {
             // Different maxima, 6 and 8, make visible where the new maximum comes from. Each
             // maximum is set before its value, so the value never exceeds it.
             morkhal->GetLife()->SetMax(TYPE::ARMOR_PHYSICAL, 6);
             morkhal->GetLife()->Set(TYPE::ARMOR_PHYSICAL, 0);
             morkhal->GetLife()->SetMax(TYPE::ARMOR_ENERGETIC, 8);
             morkhal->GetLife()->Set(TYPE::ARMOR_ENERGETIC, 8);
             return std::make_shared<TaskSkillLordMorkhalSwapArmor>(morkhal, swap);
         },
         {
             "StepUITurnEntitiesRefresh",
             "StepHUDINodeTextInfoShow Morkhal 1.5 | 1: Nightmare shroud (1, 1, 1, 1)",
             "StepINodeAnimateState Morkhal Special_Ability",
             "StepWait 1",
             "StepVFXPlay morkhalGlitches at (24, 0, 32)",
             "StepWait 1",
             "StepWait 1",
         },
         [&] {
             Entities::EntityLife* life = morkhal->GetLife();
             // Each armour takes the other's current value as both value and maximum. Physical
             // becomes 8 of 8; energy takes the 0, so its maximum is 0 as well and not the 6 that
             // physical had.
             EXPECT_EQ(life->Get(TYPE::ARMOR_PHYSICAL), 8);
             EXPECT_EQ(life->GetMax(TYPE::ARMOR_PHYSICAL), 8);
             EXPECT_EQ(life->Get(TYPE::ARMOR_ENERGETIC), 0);
             EXPECT_EQ(life->GetMax(TYPE::ARMOR_ENERGETIC), 0);
         }},
        {"armour swap back, the lord scanned: its health bar shown throughout",
         [&]() -> Task {
             // This flag is the one thing changed for this row, and it adds the two health bar
             // steps around the same sequence. The armour is left as the previous row ended it, 8
             // physical and 0 energy.
             morkhal->Record().hasBeenInMainLumivell = true;
             return std::make_shared<TaskSkillLordMorkhalSwapArmor>(morkhal, swap);
         },
         {
             "StepUITurnEntitiesRefresh",
             "StepHUDINodeDestroyableHealthShow Morkhal -1",
             "StepHUDINodeTextInfoShow Morkhal 1.5 | 1: Nightmare shroud (1, 1, 1, 1)",
             "StepINodeAnimateState Morkhal Special_Ability",
             "StepWait 1",
             "StepVFXPlay morkhalGlitches at (24, 0, 32)",
             "StepWait 1",
             "StepWait 1",
             "StepHUDINodeDestroyableHealthHide Morkhal",
         },
         [&] {
             Entities::EntityLife* life = morkhal->GetLife();
             // The 8 returns to energy in full, but the first maximum of 6 does not come back: it
             // was lost when an armour of 0 was swapped.
             EXPECT_EQ(life->Get(TYPE::ARMOR_PHYSICAL), 0);
             EXPECT_EQ(life->GetMax(TYPE::ARMOR_PHYSICAL), 0);
             EXPECT_EQ(life->Get(TYPE::ARMOR_ENERGETIC), 8);
             EXPECT_EQ(life->GetMax(TYPE::ARMOR_ENERGETIC), 8);
             EXPECT_EQ(Uses(swap), 2);
         }},
        {"cognition theft of 7",
         [&]() -> Task {
             // Set here because the loop gives every side 5 just before calling make. A value
             // other than 5 also shows that the theft takes whatever is there and not a fixed
             // amount.
             Side(cindral)->GetNodePlayerData()->tacticalPoint = 7;
             return std::make_shared<TaskSkillLordQuthranCollectCognitionExecute>(quthran, theft);
         },
         {
             "StepUITurnEntitiesRefresh",
             "StepHUDINodeTextInfoShow Quthran 1.5 | 2: Reclaim protocol (1, 1, 1, 1)",
             "StepVFXPlay quthranCognitionSteal at (28, 0, 32)",
             "StepINodeAnimateState Quthran Special_Ability",
             "StepWait 1",
             "StepVFXPlay genericBuffAdded at (28, 0, 32)",
             "StepHUDINodeTextInfoShow Quthran 1.5 | 1: -7 cognition (1, 0.611765, 0.192157, 1)",
             "StepUICognitionPointsSpend",
             "StepWait 1.5",
         },
         [&] {
             EXPECT_EQ(Points(cindral), 0);
             // 5 is what the loop gave this side, so the 7 stolen points are removed from play and
             // not transferred.
             EXPECT_EQ(Points(vexil), 5) << "the lord's side gains nothing";
         }},
        {"cognition theft of nothing",
         [&]() -> Task {
             // With nothing to steal the ability still plays in full and announces -0; the points
             // stay at 0 and do not go negative.
             Side(cindral)->GetNodePlayerData()->tacticalPoint = 0;
             return std::make_shared<TaskSkillLordQuthranCollectCognitionExecute>(quthran, theft);
         },
         {
             "StepUITurnEntitiesRefresh",
             "StepHUDINodeTextInfoShow Quthran 1.5 | 2: Reclaim protocol (1, 1, 1, 1)",
             "StepVFXPlay quthranCognitionSteal at (28, 0, 32)",
             "StepINodeAnimateState Quthran Special_Ability",
             "StepWait 1",
             "StepVFXPlay genericBuffAdded at (28, 0, 32)",
             "StepHUDINodeTextInfoShow Quthran 1.5 | 1: -0 cognition (1, 0.611765, 0.192157, 1)",
             "StepUICognitionPointsSpend",
             "StepWait 1.5",
         },
         [&] {
             EXPECT_EQ(Points(cindral), 0);
             EXPECT_EQ(Points(vexil), 5);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Undoes the points spent or stolen by the row before. It has to come before make, which
        // may set its own amount.
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
        LaneReader lanes;
        // A failed run ends the whole test, since later rows build on this one. A differing
        // sequence is merely recorded, so the state check below still runs.
        ASSERT_TRUE(lanes.Run(*app, row.make(), 3000));
        PlayOut();
        const Strings shown = lanes.TextsOf(kShownKinds);
        EXPECT_EQ(shown, row.shown) << Joined(shown);
        row.check();
    }
}

// What is tested: the abilities load by name from their skill assets, and the shipped lords carry them.
// Actions: make every execution by name; read the shipped lords' skill lists.
// Expected: each class under its name; each shipped lord listing its abilities' executions.
TEST_F(LordAbilitiesTest, TheShippedLordsCarryTheirAbilities)
{
    const auto& table = UnitTurn::Tasks::SkillTaskTypes::Get();
    // The blood protocol's heal is not listed: it is built from the lord alone and no skill names
    // it.
    for (const char* name : {"TaskSkillLordTirzhelReinforcementExecute", "TaskSkillLordHealAllExecute", "TaskSkillLordReviveTargetExecute",
                             "TaskSkillLordMorkhalSwapArmor", "TaskSkillLordQuthranCollectCognitionExecute"}) {
        SCOPED_TRACE(name);
        const auto task = table.Create(name);
        ASSERT_NE(task, nullptr);
        // typeid of the dereferenced pointer gives the class actually created, so a name
        // registered for the wrong class fails here even though creation succeeded.
        EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*task)), name);
    }
    struct Row {
        const char* lord;
        // The common base type lets one table hold the definitions of three different lords.
        std::shared_ptr<Entities::EntityControllableDataBase> definition;
        Strings abilities;
    };
    // Kept under its own type because the last two checks read fields of Tirzhel's definition.
    const auto tirzhelDefinition = content.Named<Entities::VexilLordTirzhelDataBase>("VexilLordTirzhel_Default");
    const std::vector<Row> rows{
        {"Tirzhel", tirzhelDefinition, {"TaskSkillLordTirzhelReinforcementExecute", "TaskSkillLordHealAllExecute"}},
        {"Morkhal", content.Named<Entities::VexilLordMorkhalDataBase>("VexilLordMorkhal_Default"), {"TaskSkillLordMorkhalSwapArmor"}},
        {"Quthran", content.Named<Entities::VexilLordQuthranDataBase>("VexilLordQuthran_Default"),
         {"TaskSkillLordQuthranCollectCognitionExecute", "TaskSkillLordReviveTargetExecute"}},
    };
    // Filters what is collected below, so other skills in a shipped list do not disturb the
    // comparison. A new lord ability has to be added here to be noticed.
    const Strings ours{"TaskSkillLordTirzhelReinforcementExecute", "TaskSkillLordHealAllExecute", "TaskSkillLordReviveTargetExecute",
                       "TaskSkillLordMorkhalSwapArmor", "TaskSkillLordQuthranCollectCognitionExecute"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lord);
        ASSERT_NE(row.definition, nullptr);
        Strings executions;
        for (const auto& skill : row.definition->skills) {
            // Empty entries and skills without a task behaviour are skipped instead of failing.
            const auto tasks = skill ? skill->Get<Data::SkillBehaviourTask>() : nullptr;
            if (!tasks) continue;
            // Takes either kind of execution and ignores an absent one, so a skill can add no
            // name, one or two.
            const auto note = [&](const auto& task) {
                if (!task) return;
                const std::string name = Blackbox::BlackboxText::TypeName(typeid(*task));
                if (std::find(ours.begin(), ours.end(), name) != ours.end()) executions.push_back(name);
            };
            note(tasks->GetTaskExecute());
            note(tasks->GetTaskAttackExecute());
        }
        // Compares order and repeats too: rearranging a shipped skill list or listing an ability
        // twice fails.
        EXPECT_EQ(executions, row.abilities);
    }
    ASSERT_NE(tirzhelDefinition, nullptr);
    // Amounts are left open, but neither may be 0: the blood protocol would restore nothing, and a
    // maximum of 0 would leave the reinforcement no room at all.
    EXPECT_GT(tirzhelDefinition->hpRestoredPerRaggant, 0);
    EXPECT_GT(tirzhelDefinition->maxRaggants, 0);
}

} // namespace
} // namespace SkillTaskBaseTests::LordAbilityTests
