/*
 * Runs the Vexil units' abilities on a small grid and compares the timeline steps they queue, as
 * text, with recorded lists, then checks the state they leave. The fixture loads the skills and
 * units and spawns five units on set cells; each test runs a task through a LaneReader and then
 * plays the timeline empty before it reads any result. The first test keeps its units and skills
 * across its table of rows, so row order matters there. The other tests cover a jump with missing
 * assets, the shipped skill lists and the shipped animators.
 */
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/OneActionTask.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StepGameObjectSetActive.h"
#include "blackbox/StepGameObjectTranslate.h"
#include "timelines/StepINodeTeleport.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "actions/ActionINodeAttack.h"
#include "actions/ActionINodeAttackFactory.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "grid/HitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "data/BuffContainer.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/NodeVexilSentinelPc.h"
#include "entities/NodeVexilSpindrelScythid.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"
#include "entities/VexilSentinelPc.h"
#include "entities/VexilSentinelPcDataBase.h"
#include "entities/VexilSpindrelScythid.h"
#include "entities/VexilSpindrelScythidDataBase.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilUmbrathDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "blackbox/BlackboxText.h"
#include "data/SkillBehaviourTask.h"
#include "entities/EntityControllableDataBase.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/enemy/TaskSkillKyrathiSprint.h"
#include "tasks/enemy/TaskSkillRavagerHeavyWeaponLoadExecute.h"
#include "tasks/enemy/TaskSkillRavagerWeaponLoadExecute.h"
#include "tasks/enemy/TaskSkillRekindlingOrbExecute.h"
#include "tasks/enemy/TaskSkillScythidCollectCognitionExecute.h"
#include "tasks/enemy/TaskSkillSentinelJumpExecute.h"
#include "tasks/enemy/TaskSkillShadowWalkExecute.h"
#include "tasks/enemy/TaskSkillUmbrathHourwellExecute.h"
#include "tasks/enemy/TaskSkillUmbrathReviveTargetExecute.h"
#include "tasks/unitturn/SkillTaskTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using HEALTH = Entities::EntityLife::TYPE;

// The enemy units of the ability content beside the fixture's drudge (2, 2) and warrior (6, 2):
// the support unit, both gun platforms, the jump-pack elite and the cutting-beam construct, each
// with its test skills, and the effect library's ability effects.
class EnemyUnitAbilitiesTest : public SkillTaskBaseFixture {
protected:
    // E is the entity type to spawn and D the type of its definition; the node type returned is
    // whatever Spawn yields for E. A failed spawn comes back as null before the record is touched,
    // and SetUp's assertion on all five units turns that into a test failure.
    template <class E, class D>
    auto* Unit(const std::string& definition, const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), vexil);
        if (!unit) return unit;
        // The flag is set before RefreshSearch, so the refresh sees the unit as active.
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // asked for here; otherwise the code below would use an app, scene or grid that may not
        // exist.
        if (HasFatalFailure()) return;
        // The ability skills, then the units that carry them.
        for (const char* folder : {"ai", "units"}) {
            // The order of the two folders matters: "units" refers to skills that "ai" brings in.
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            // The message is streamed only when the assertion fails, so front() is not called on
            // an empty error list.
            ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        }
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        // An existing library is reused and one is created only when there is none, so the paths
        // below may overwrite values left on a shared instance.
        if (!effects) effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        ASSERT_NE(effects, nullptr);
        // The expected steps name an effect by the last part of its path:
        // "Effects/VFX/umbrathHeal" is read back as "umbrathHeal". Writing the paths in every
        // SetUp also restores the two that the jump test clears.
        effects->genericBuffAdded = "Effects/VFX/genericBuffAdded";
        effects->blinkShifting = "Effects/VFX/blinkShifting";
        effects->umbrathBuff = "Effects/VFX/umbrathBuff";
        effects->umbrathHeal = "Effects/VFX/umbrathHeal";
        effects->jetpackJumpStart = "Effects/VFX/jetpackJumpStart";
        effects->jetpackAOE = "Effects/VFX/jetpackAOE";
        // The cells fix the coordinates in the expected steps: a node at (x, z) stands at world (x
        // + 15.5, 0, z + 25.5). Umbrath on (4, 4) therefore appears as (19.5, 0, 29.5), and the
        // sentinel on (2, 6) as (17.5, 0, 31.5). Moving a unit means changing those strings too.
        umbrath = Unit<Entities::VexilUmbrath, Entities::VexilUmbrathDataBase>("TestUnit_VexilUmbrath", "Umbrath", 4, 4);
        ravager = Unit<Entities::VexilRavager, Entities::VexilRavagerDataBase>("TestUnit_VexilRavager", "Ravager", 8, 4);
        heavy = Unit<Entities::VexilRavagerHeavy, Entities::VexilRavagerHeavyDataBase>("TestUnit_VexilRavagerHeavy", "Heavy", 8, 8);
        sentinel = Unit<Entities::VexilSentinelPc, Entities::VexilSentinelPcDataBase>("TestUnit_VexilSentinelPc", "Sentinel", 2, 6);
        scythid = Unit<Entities::VexilSpindrelScythid, Entities::VexilSpindrelScythidDataBase>("TestUnit_VexilSpindrelScythid",
                                                                                              "Scythid", 6, 6);
        // Tests use the five pointers without checking them, because gtest does not run a test
        // body after a fatal failure in SetUp.
        ASSERT_TRUE(umbrath && ravager && heavy && sentinel && scythid);
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    }

    // The unit dead on its cell, and revivable once.
    static void Kill(Entities::NodeControllable* unit)
    {
        // Life is written directly, with no attack behind it, so a row can kill a unit while it
        // builds its task.
        unit->GetLife()->Set(HEALTH::HEALTH, 0);
        unit->Record().isRevivable = true;
    }
    // The target as the skill's own targeting rule finds it, its values those of the skill.
    static std::shared_ptr<Grids::TargetDestroyableInfo> AimAt(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                                               Entities::INodeDestroyable* target)
    {
        // The owner and target alone make the info; the researcher data set below comes from the
        // skill's targeting behaviour.
        auto info = std::make_shared<Grids::TargetDestroyableInfo>(owner, target);
        const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
        // A null skill, or one without a targeting behaviour, leaves the researcher info null
        // instead of dereferencing nothing.
        info->SetResearcher(targeting ? targeting->GetDefaultInfo() : nullptr);
        return info;
    }
    // Frames until nothing is queued on the timeline.
    void PlayOut()
    {
        // The cap of 3000 frames keeps a step that never finishes from hanging the run; the check
        // after the loop then reports the leftover steps.
        for (int frame = 0; frame < 3000 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    }
    // Gives -1 when the skill or its data is missing, so that case cannot be mistaken for a skill
    // that was used 0 times.
    static int Uses(Data::ISkill* skill) { return skill && skill->GetData() ? skill->GetData()->nbUseTotal : -1; }
    int Points(const std::shared_ptr<Entities::Player>& side) const { return Side(side)->GetNodePlayerData()->tacticalPoint; }

    // Null until SetUp has spawned the units.
    Entities::NodeVexilUmbrath* umbrath = nullptr;
    Entities::NodeVexilRavager* ravager = nullptr;
    Entities::NodeVexilRavagerHeavy* heavy = nullptr;
    Entities::NodeVexilSentinelPc* sentinel = nullptr;
    Entities::NodeVexilSpindrelScythid* scythid = nullptr;
};

// The steps of the abilities' presentation the rows read, in queue order; the turn list refresh
// closes a payment.
const std::vector<std::string> kShownKinds{
    "StepUITurnEntitiesRefresh", "StepWait", "StepINodeAnimateState", "StepWaitForNodeEvent", "StepHUDINodeTextInfoShow",
    "StepFmodEventPlayOneShotAttached", "StepVFXPlay", "StepINodeLookAt", "StepCameraCenter", "StepGameObjectTranslate",
    "StepGameObjectSetActive", "StepINodeTeleport", "StepFmodEventInstanceStart", "StepFmodEventInstanceStop", "StepCallback",
    "StepNodeCleanTriggerEvents", "StepHUDTacticalPointBarHide", "StepHUDTacticalPointBarShow",
    "StepNodeVexilRavagerWeaponLoad", "StepNodeVexilRavagerHeavyWeaponLoad"};

// The reader of the rows, with the steps this file adds to its describers.
LaneReader Reader()
{
    using namespace Cindral::Dungeon::Blackbox::Steps;
    // Each describer returns the text that follows the step's kind in a line: a camera step at
    // Umbrath's cell reads "StepCameraCenter (19.5, 0, 29.5) tolerance 1". Changing a format here
    // breaks every expected line of that kind.
    LaneReader lanes;
    // Lists the whole path, then speed and ease, as in "Sentinel (17.5, 20, 31.5) speed 20
    // Linear". A missing object reads "none" so that the row fails on its text and not on a null
    // pointer.
    lanes.Describe<StepGameObjectTranslate>([](const StepGameObjectTranslate& step) {
        std::string text = step.GetObject() ? step.GetObject()->Name() : std::string("none");
        for (const glm::vec3& point : step.GetPath()) text += " " + LaneReader::Vector(point);
        // Just the two eases the jump uses get a name; a different one reads "other" and so fails
        // the comparison.
        const auto ease = step.GetEase();
        return text + " speed " + LaneReader::Number(step.GetSpeed()) +
               (ease == Brasswick::Engine::Ease::Linear ? " Linear" : ease == Brasswick::Engine::Ease::OutExpo ? " OutExpo" : " other");
    });
    lanes.Describe<StepGameObjectSetActive>([](const StepGameObjectSetActive& step) {
        return (step.GetObject() ? step.GetObject()->Name() : std::string("none")) + (step.GetValue() ? " on" : " off");
    });
    // The height is part of the text, which is how the jump row tells the teleport in the air, at
    // y = 20, from the last one on the ground, at y = 0.
    lanes.Describe<Cindral::Dungeon::Timelines::StepINodeTeleport>([](const Cindral::Dungeon::Timelines::StepINodeTeleport& step) {
        return step.GetUnitName() + " " + LaneReader::Vector(step.GetDestination());
    });
    lanes.Describe<StepCameraCenter>([](const StepCameraCenter& step) {
        return LaneReader::Vector(step.GetPosition()) + " tolerance " + LaneReader::Number(step.GetTolerance());
    });
    // No row expects a sound instance to start or stop, but kShownKinds lists both kinds. One that
    // turned up would therefore fail its row, with its fade time in the message.
    lanes.Describe<StepFmodEventInstanceStart>(
        [](const StepFmodEventInstanceStart& step) { return "fade " + LaneReader::Number(step.GetFadeDuration()); });
    lanes.Describe<StepFmodEventInstanceStop>(
        [](const StepFmodEventInstanceStop& step) { return "fade " + LaneReader::Number(step.GetFadeDuration()); });
    return lanes;
}

// Formats the steps really seen as quoted, comma-ended lines, the form the rows are written in, so
// a failure message can be compared with or copied into the table. Quotes inside a line are not
// escaped.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += "\n    \"" + line + "\",";
    return text;
}

// What is tested: each enemy unit ability plays its presentation in the order the battle shows it,
// pays (all but the sprint) before anything else, and changes exactly what it is for.
// Actions: per row, set the battle up, run the ability on its owner to its end and play it out.
// Expected: the row's recorded steps; its state afterwards.
TEST_F(EnemyUnitAbilitiesTest, EachAbilityPlaysItsSequenceAndChangesWhatItIsFor)
{
    using namespace Cindral::Dungeon::Enemy::Tasks;
    using Task = std::shared_ptr<Blackbox::Tasks::ITask>;
    // make and check are functions because the whole table is built before the first row runs:
    // make sets the battle up just before its own row, and check reads the state just after it.
    // Work done outside them would affect all rows at once.
    struct Row {
        const char* what;
        std::function<Task()> make;
        std::vector<std::string> shown;
        std::function<void()> check;
    };
    Data::ISkill* walk = Give(*umbrath, "Test Ai Shadow Walk");
    Data::ISkill* orb = Give(*umbrath, "Test Ai Rekindling Orb");
    Data::ISkill* hourwell = Give(*umbrath, "Test Ai Umbrath Hourwell");
    Data::ISkill* revive = Give(*umbrath, "Test Ai Umbrath Revive");
    Data::ISkill* jump = Give(*sentinel, "Test Ai Sentinel Jump");
    Data::ISkill* load = Give(*ravager, "Test Ai Ravager Weapon Load");
    Data::ISkill* heavyLoad = Give(*heavy, "Test Ai Ravager Heavy Weapon Load");
    // The heavy unit is given the lighter unit's load skill on purpose, for the row where the
    // ability finds an owner of the other kind.
    Data::ISkill* wrongLoad = Give(*heavy, "Test Ai Ravager Weapon Load");
    Data::ISkill* drain = Give(*scythid, "Test Ai Scythid Collect Cognition");
    ASSERT_TRUE(walk && orb && hourwell && revive && jump && load && heavyLoad && wrongLoad && drain);
    // Read before any row runs, since the jump row changes the sentinel's node and then checks
    // that this first cell is free again.
    Grids::GridNode* from = sentinel->GetGridNode();
    Grids::GridNode* landing = grid->GetNode(3, 8);
    // Cell (3, 8) gives (18.5, 0, 33.5), the landing point in the jump row's strings.
    const glm::vec3 d = landing->Position();
    // The two gun units keep the flag in separate record types, so both are tried; a unit with
    // neither record counts as not loaded.
    const auto loaded = [](Entities::NodeControllable* unit) {
        if (auto* gun = dynamic_cast<Entities::NodeVexilRavagerData*>(&unit->Record())) return gun->isWeaponLoaded;
        if (auto* gun = dynamic_cast<Entities::NodeVexilRavagerHeavyData*>(&unit->Record())) return gun->isWeaponLoaded;
        return false;
    };
    const auto health = [](Entities::INodeDestroyable* unit) { return unit->GetLife()->Get(HEALTH::HEALTH); };

    // Rows run in this order on the same units and skills, and some rely on earlier ones. The jump
    // leaves the sentinel on (3, 8), where the drain row expects the scythid to look, at (18.5, 0,
    // 33.5). The second orb row counts 2 uses because the first made one. The load by the other
    // kind must come before the heavy load, or the heavy unit would already be loaded.
    const std::vector<Row> rows{
        {"stealth", [&]() -> Task { return std::make_shared<TaskSkillShadowWalkExecute>(umbrath, walk); },
         {
             "StepVFXPlay cognitionUse at (19.5, 0, 29.5)",
             "StepUITurnEntitiesRefresh",
             "StepVFXPlay genericBuffAdded at (19.5, 0, 29.5)",
             "StepHUDINodeTextInfoShow Umbrath 1.5 | 1: Stealth (0.1, 0.83, 0.1, 1)",
             "StepWait 1.5",
         },
         [&] {
             EXPECT_NE(umbrath->GetBuffs().Get<Data::BuffMorvaneInfiltratorStealth>(), nullptr);
             // The skill is new to this unit and first run here, so one use means a single
             // payment.
             EXPECT_EQ(Uses(walk), 1);
         }},
        {"sprint", [&]() -> Task { return std::make_shared<TaskSkillKyrathiSprint>(umbrath); },
         {
             "StepCameraCenter (19.5, 0, 29.5) tolerance 1",
             "StepHUDINodeTextInfoShow Umbrath 1.5 | 1: Sprint (1, 1, 1, 1)",
             "StepWait 1.5",
         },
         [&] {
             // The sprint's task takes no skill, so there is no use count to read; the side's
             // points, set to 5 before each row, show that nothing was spent.
             EXPECT_EQ(Points(vexil), 5) << "nothing paid";
         }},
        {"jetpack jump", [&]() -> Task { return std::make_shared<TaskSkillSentinelJumpExecute>(sentinel, jump, d); },
         {
             "StepVFXPlay cognitionUse at (17.5, 0, 31.5)",
             "StepUITurnEntitiesRefresh",
             "StepINodeLookAt Sentinel (18.5, 0, 33.5) 180 InSine",
             "StepINodeAnimateState Sentinel Jetpack",
             "StepWaitForNodeEvent Sentinel Jetpack_Ready",
             "StepGameObjectSetActive POINT_VFX_SENTINEL_JETPACK on",
             "StepVFXPlay jetpackJumpStart at (17.5, 0, 31.5)",
             "StepGameObjectTranslate Sentinel (17.5, 20, 31.5) speed 20 Linear",
             "StepINodeTeleport Sentinel (18.5, 20, 33.5)",
             "StepCameraCenter (18.5, 0, 33.5) tolerance 0",
             "StepGameObjectTranslate Sentinel (18.5, 0, 33.5) speed 10 OutExpo",
             "StepVFXPlay jetpackAOE at (18.5, 0, 33.5)",
             "StepINodeAnimateState Sentinel Jetpack_End",
             "StepWaitForNodeEvent Sentinel Jetpack_End",
             "StepGameObjectSetActive POINT_VFX_SENTINEL_JETPACK off",
             "StepINodeTeleport Sentinel (18.5, 0, 33.5)",
             "StepNodeCleanTriggerEvents",
         },
         [&] {
             EXPECT_EQ(sentinel->GetGridNode(), landing);
             // The comparison is exact. The eased fall is followed by a teleport to the landing
             // point, so the final position does not hang on how the last frame of the movement
             // rounds.
             EXPECT_EQ(sentinel->GetPosition(), d);
             // The grid has to follow the unit: the old cell opens and the new one closes.
             // Checking just the unit's position would miss a cell left blocked behind it.
             EXPECT_TRUE(from->Walkable()) << "the cell left is free again";
             EXPECT_FALSE(landing->Walkable()) << "the landing cell is held";
             EXPECT_EQ(Uses(jump), 1);
         }},
        {"rekindling orb, two dead of both sides",
         [&]() -> Task {
             // The warrior is killed first, yet the steps revive the Drudge first, so the expected
             // order is the ability's own and not the order of death. Just the Warrior gets a
             // point bar step.
             Kill(warrior);
             Kill(drudge);
             return std::make_shared<TaskSkillRekindlingOrbExecute>(umbrath, orb);
         },
         {
             "StepVFXPlay cognitionUse at (19.5, 0, 29.5)",
             "StepUITurnEntitiesRefresh",
             "StepINodeAnimateState Umbrath Special_Ability",
             "StepWaitForNodeEvent Umbrath VFX_Orb",
             "StepVFXPlay blinkShifting at (17.5, 0, 27.5)",
             "StepINodeAnimateState Drudge Reanimate",
             "StepWait 2",
             "StepUITurnEntitiesRefresh",
             "StepVFXPlay blinkShifting at (21.5, 0, 27.5)",
             "StepINodeAnimateState Warrior Reanimate",
             "StepWait 2",
             "StepUITurnEntitiesRefresh",
             "StepHUDTacticalPointBarHide Warrior",
             "StepNodeCleanTriggerEvents",
             "StepWait 3",
         },
         [&] {
             // Only life above zero is checked, not the amount restored. The next row needs both
             // units alive again, since it expects the orb to find nobody to revive.
             EXPECT_GT(health(warrior), 0);
             EXPECT_GT(health(drudge), 0);
         }},
        {"rekindling orb, nobody to revive", [&]() -> Task { return std::make_shared<TaskSkillRekindlingOrbExecute>(umbrath, orb); },
         {
             "StepVFXPlay cognitionUse at (19.5, 0, 29.5)",
             "StepUITurnEntitiesRefresh",
             "StepINodeAnimateState Umbrath Special_Ability",
             "StepWaitForNodeEvent Umbrath VFX_Orb",
             "StepNodeCleanTriggerEvents",
             "StepWait 3",
         },
         [&] { EXPECT_EQ(Uses(orb), 2); }},
        {"time device, 3 of 7 missing",
         [&]() -> Task {
             // Life is set from the maximum, so what earlier rows did to the warrior does not
             // matter. With 7 missing, the repair of 3 leaves 4 missing, which is the maximum - 4
             // in the check.
             warrior->GetLife()->Set(HEALTH::HEALTH, warrior->GetLife()->GetMax(HEALTH::HEALTH) - 7);
             auto task = std::make_shared<TaskSkillUmbrathHourwellExecute>(umbrath, hourwell);
             // The target has to be handed over before the task runs; it gives the look-at and the
             // effect their position, (21.5, 0, 27.5).
             task->AddTargetInfo(AimAt(umbrath, hourwell, warrior));
             return task;
         },
         {
             "StepVFXPlay cognitionUse at (19.5, 0, 29.5)",
             "StepUITurnEntitiesRefresh",
             "StepINodeLookAt Umbrath (21.5, 0, 27.5) 360 InSine",
             "StepFmodEventPlayOneShotAttached event:/ANIMATIONS_PERSONNAGES/UMBRATH/M_Anim_UMBRATH_Hourwell on Umbrath",
             "StepINodeAnimateState Umbrath Special_Ability",
             "StepVFXPlay umbrathBuff at (21.5, 0, 27.5)",
             "StepHUDINodeTextInfoShow Warrior 2 | health: +3 repaired",
             "StepUITurnEntitiesRefresh",
             "StepWait 3",
         },
         [&] { EXPECT_EQ(health(warrior), warrior->GetLife()->GetMax(HEALTH::HEALTH) - 4); }},
        {"time device, 1 missing: held to the maximum",
         [&]() -> Task {
             // With 1 missing, a full repair of 3 would pass the maximum by 2. Both the result and
             // the text shown must be the amount really restored, +1.
             warrior->GetLife()->Set(HEALTH::HEALTH, warrior->GetLife()->GetMax(HEALTH::HEALTH) - 1);
             auto task = std::make_shared<TaskSkillUmbrathHourwellExecute>(umbrath, hourwell);
             task->AddTargetInfo(AimAt(umbrath, hourwell, warrior));
             return task;
         },
         {
             "StepVFXPlay cognitionUse at (19.5, 0, 29.5)",
             "StepUITurnEntitiesRefresh",
             "StepINodeLookAt Umbrath (21.5, 0, 27.5) 360 InSine",
             "StepFmodEventPlayOneShotAttached event:/ANIMATIONS_PERSONNAGES/UMBRATH/M_Anim_UMBRATH_Hourwell on Umbrath",
             "StepINodeAnimateState Umbrath Special_Ability",
             "StepVFXPlay umbrathBuff at (21.5, 0, 27.5)",
             "StepHUDINodeTextInfoShow Warrior 2 | health: +1 repaired",
             "StepUITurnEntitiesRefresh",
             "StepWait 3",
         },
         [&] { EXPECT_EQ(health(warrior), warrior->GetLife()->GetMax(HEALTH::HEALTH)); }},
        {"revival",
         [&]() -> Task {
             // The row before left the warrior at full life, so it has to be killed again here.
             Kill(warrior);
             auto task = std::make_shared<TaskSkillUmbrathReviveTargetExecute>(umbrath, revive);
             // The aim is made after the kill, so the target is already dead when its info is
             // built.
             task->AddTargetInfo(AimAt(umbrath, revive, warrior));
             return task;
         },
         {
             "StepVFXPlay cognitionUse at (19.5, 0, 29.5)",
             "StepUITurnEntitiesRefresh",
             "StepINodeLookAt Umbrath (21.5, 0, 27.5) 360 InSine",
             "StepFmodEventPlayOneShotAttached event:/ANIMATIONS_PERSONNAGES/UMBRATH/M_Anim_UMBRATH_Kelvaith on Umbrath",
             "StepINodeAnimateState Umbrath Special_Ability",
             "StepVFXPlay umbrathHeal at (21.5, 0, 27.5)",
             "StepINodeAnimateState Warrior Reanimate",
             "StepWait 2",
             "StepUITurnEntitiesRefresh",
             "StepHUDTacticalPointBarHide Warrior",
         },
         [&] { EXPECT_GT(health(warrior), 0); }},
        {"weapon load", [&]() -> Task { return std::make_shared<TaskSkillRavagerWeaponLoadExecute>(ravager, load); },
         {
             "StepUITurnEntitiesRefresh",
             "StepCameraCenter (23.5, 0, 29.5) tolerance 2",
             "StepCallback",
             "StepINodeAnimateState Ravager Loading_Weapon",
             "StepWait 0.2",
             "StepHUDINodeTextInfoShow Ravager 1.5 | 1: Loading weapon (1, 1, 1, 1)",
             "StepNodeVexilRavagerWeaponLoad Ravager",
             "StepWait 1",
             "StepINodeAnimateState Ravager Loading_Weapon_End",
             "StepCallback",
             "StepWait 0.5",
         },
         [&] { EXPECT_TRUE(loaded(ravager)); }},
        {"weapon load by the other kind", [&]() -> Task { return std::make_shared<TaskSkillRavagerWeaponLoadExecute>(heavy, wrongLoad); },
         {
             "StepUITurnEntitiesRefresh",
             "StepCameraCenter (23.5, 0, 33.5) tolerance 2",
             "StepCallback",
             "StepINodeAnimateState Heavy Loading_Weapon",
             "StepWait 0.2",
             "StepHUDINodeTextInfoShow Heavy 1.5 | 1: Loading weapon (1, 1, 1, 1)",
             "StepWait 1",
             "StepINodeAnimateState Heavy Loading_Weapon_End",
             "StepCallback",
             "StepWait 0.5",
         },
         [&] {
             // Payment comes before the owner's kind matters: the use is counted and the animation
             // plays, and the one step absent from the list is StepNodeVexilRavagerWeaponLoad.
             EXPECT_EQ(Uses(wrongLoad), 1) << "paid all the same";
             EXPECT_FALSE(loaded(heavy)) << "nothing loaded";
         }},
        {"heavy weapon load", [&]() -> Task { return std::make_shared<TaskSkillRavagerHeavyWeaponLoadExecute>(heavy, heavyLoad); },
         {
             "StepUITurnEntitiesRefresh",
             "StepCameraCenter (23.5, 0, 33.5) tolerance 2",
             "StepCallback",
             "StepINodeAnimateState Heavy Loading_Weapon",
             "StepWait 0.2",
             "StepHUDINodeTextInfoShow Heavy 1.5 | 1: Loading weapon (1, 1, 1, 1)",
             "StepNodeVexilRavagerHeavyWeaponLoad Heavy",
             "StepWait 1",
             "StepINodeAnimateState Heavy Loading_Weapon_End",
             "StepCallback",
             "StepWait 0.5",
         },
         [&] { EXPECT_TRUE(loaded(heavy)); }},
        {"cognition drain",
         [&]() -> Task {
             // The points are taken from a dead unit, here the sentinel on the cell where its jump
             // ended.
             Kill(sentinel);
             // The cast is to a reference, so a record that holds no collectable points throws
             // std::bad_cast instead of giving null. The 3 stored here is the "+3 cognition" in
             // the expected text.
             dynamic_cast<Entities::NodeControllableCollectableData&>(sentinel->Record()).tacticalPoint = 3;
             auto task = std::make_shared<TaskSkillScythidCollectCognitionExecute>(scythid, drain);
             // Built with a null first argument and an empty list of points; the look-at and the
             // effect are still expected at the sentinel's cell.
             task->AddTargetInfo(std::make_shared<Grids::TargetTacticalPointCollectableInfo>(nullptr, sentinel, std::vector<glm::vec3>{}));
             return task;
         },
         {
             "StepUITurnEntitiesRefresh",
             "StepINodeLookAt Scythid (18.5, 0, 33.5) 360 InSine",
             "StepVFXPlay cognitionExtractionAlone at (18.5, 0, 33.5)",
             "StepHUDINodeTextInfoShow Sentinel 1.3 | 3: +3 cognition (1, 0.611765, 0.192157, 1)",
             "StepWait 1.3",
             "StepHUDTacticalPointBarHide Sentinel",
         },
         [&] {
             // All 3 points leave the body, yet both sides stay at the 5 they began the row with,
             // so the points are destroyed and not moved.
             EXPECT_EQ(sentinel->GetTacticalPoint(), 0);
             EXPECT_EQ(Points(vexil), 5) << "the construct's side gains nothing";
             EXPECT_EQ(Points(cindral), 5);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Undoes what earlier rows spent. Without it the costs would add up, and the rows that
        // compare with 5 would fail.
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
        // A new reader for each row keeps the steps of earlier rows out of its list.
        LaneReader lanes = Reader();
        // A task that does not finish ends the whole test, as the later rows depend on the state
        // this one leaves.
        ASSERT_TRUE(lanes.Run(*app, row.make(), 3000));
        // State is read only after this, because some of it, such as the loaded weapon or the
        // landing, is changed by steps that still wait on the timeline.
        PlayOut();
        // Steps of kinds not in kShownKinds are dropped, so a row says nothing about them; a new
        // kind has to be added there before a row can expect it.
        const auto shown = lanes.TextsOf(kShownKinds);
        EXPECT_EQ(shown, row.shown) << Joined(shown);
        row.check();
    }
}

// What is tested: a jump-pack model without its jetpack point, and an effect library without the
// jump's effects, leave those steps out and still carry the unit up and down onto its cell.
// Actions: take the point off the elite's model and the two effects out of the library; jump to (3, 8).
// Expected: no jetpack switch and no jump effect; both teleports; one warning naming the point;
// the elite on the landing cell.
TEST_F(EnemyUnitAbilitiesTest, AJumpWithoutItsJetpackPointOrEffectsStillTeleports)
{
    Data::ISkill* jump = Give(*sentinel, "Test Ai Sentinel Jump");
    ASSERT_NE(jump, nullptr);
    Brasswick::Rendering::NodeRenderer3D* renderer = sentinel->GetNodeRenderer();
    ASSERT_NE(renderer, nullptr);
    Brasswick::Engine::Transform* point = renderer->GetPoint(Enemy::Tasks::TaskSkillSentinelJumpExecute::JETPACK_POINT);
    // A point that is not found shows up as the renderer's own transform, so the test compares
    // with that and not with null. Without this check, a model that never had the point would make
    // the rest prove nothing.
    ASSERT_NE(point, renderer->GetTransform()) << "the model carries the point";
    // Points are found by name, so a rename is enough to take this one away; RefreshPoints must
    // follow, so that the renderer's lookup no longer holds it.
    point->GetGameObject()->SetName("Jetpack (removed)");
    renderer->RefreshPoints();
    auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
    // The paths are emptied on the shared library after SetUp has filled them, and the next SetUp
    // writes them again.
    effects->jetpackJumpStart.clear();
    effects->jetpackAOE.clear();
    Grids::GridNode* landing = grid->GetNode(3, 8);
    const glm::vec3 d = landing->Position();

    // Capture starts after the set-up and before the jump, so the count of one below covers the
    // jump alone.
    LogCapture logs;
    LaneReader lanes = Reader();
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillSentinelJumpExecute>(sentinel, jump, d), 3000));
    PlayOut();
    // The payment's own effect, cognitionUse, stays in the list because its path was not cleared.
    // The two teleports are 20 units above the landing cell and then on it.
    EXPECT_EQ(lanes.TextsOf({"StepGameObjectSetActive", "StepVFXPlay", "StepINodeTeleport"}),
              (std::vector<std::string>{
                  "StepVFXPlay cognitionUse at (17.5, 0, 31.5)",
                  "StepINodeTeleport Sentinel " + LaneReader::Vector(d + glm::vec3(0.0f, 20.0f, 0.0f)),
                  "StepINodeTeleport Sentinel " + LaneReader::Vector(d),
              }));
    // The jump's own warning, once; the animator's jump-pack states warn on their own.
    EXPECT_EQ(logs.Count(Brasswick::Engine::LogType::Warning,
                         {"TaskSkillSentinelJumpExecute", "Sentinel", "POINT_VFX_SENTINEL_JETPACK"}), 1);
    // The missing point and effects must not stop the move itself, so the cell is checked as well
    // as the position.
    EXPECT_EQ(sentinel->GetGridNode(), landing);
    EXPECT_EQ(sentinel->GetPosition(), d);
}

// What is tested: the abilities' executions load by name from a skill asset, and the shipped
// enemy units carry their ability skills, each naming its execution.
// Actions: make every execution by name; read the shipped units' skill lists.
// Expected: each class under its name; every shipped unit listing its ability with that execution.
TEST_F(EnemyUnitAbilitiesTest, TheShippedUnitsCarryTheirAbilities)
{
    const auto& table = UnitTurn::Tasks::SkillTaskTypes::Get();
    for (const char* name : {"TaskSkillShadowWalkExecute", "TaskSkillSentinelJumpExecute", "TaskSkillRekindlingOrbExecute",
                             "TaskSkillUmbrathHourwellExecute", "TaskSkillUmbrathReviveTargetExecute",
                             "TaskSkillRavagerWeaponLoadExecute", "TaskSkillRavagerHeavyWeaponLoadExecute",
                             "TaskSkillScythidCollectCognitionExecute"}) {
        SCOPED_TRACE(name);
        const auto task = table.Create(name);
        ASSERT_NE(task, nullptr);
        // typeid on the dereferenced task gives its real class, so a name registered for the wrong
        // class fails here although Create returned something.
        EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*task)), name);
    }
    // abilities holds the expected class names in the order in which the unit's skill list gives
    // them.
    struct Row {
        const char* unit;
        std::shared_ptr<Entities::EntityControllableDataBase> definition;
        std::vector<std::string> abilities;
    };
    const std::vector<Row> rows{
        {"support unit", content.Named<Entities::VexilUmbrathDataBase>("VexilUmbrath_Default"),
         {"TaskSkillUmbrathHourwellExecute", "TaskSkillUmbrathReviveTargetExecute"}},
        {"gun platform", content.Named<Entities::VexilRavagerDataBase>("VexilRavager_Default"), {"TaskSkillRavagerWeaponLoadExecute"}},
        {"heavy gun platform", content.Named<Entities::VexilRavagerHeavyDataBase>("VexilRavagerHeavy_Default"),
         {"TaskSkillRavagerHeavyWeaponLoadExecute"}},
        {"jump-pack elite", content.Named<Entities::VexilSentinelPcDataBase>("VexilSentinelPc_Default"), {"TaskSkillSentinelJumpExecute"}},
        {"cutting-beam construct", content.Named<Entities::VexilSpindrelScythidDataBase>("VexilSpindrelScythid_Default"),
         {"TaskSkillScythidCollectCognitionExecute"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unit);
        ASSERT_NE(row.definition, nullptr);
        std::vector<std::string> executions;
        for (const auto& skill : row.definition->skills) {
            // Empty slots and skills without a task behaviour are passed over; they are not an
            // error for this test.
            const auto tasks = skill ? skill->Get<Data::SkillBehaviourTask>() : nullptr;
            if (!tasks) continue;
            // Collects just the ability executions this test is about, so a shipped unit may carry
            // other skills without failing. The parameter is auto because the two getters below
            // may return different task types.
            const auto note = [&](const auto& task) {
                if (!task) return;
                const std::string name = Blackbox::BlackboxText::TypeName(typeid(*task));
                // rfind with position 0 is a starts-with test, while the other names may match
                // anywhere. "TaskSkillRavagerHeavyWeaponLoadExecute" is kept through "WeaponLoad",
                // so a heavy unit that also listed the plain load would show two names and fail.
                if (name.rfind("TaskSkillUmbrath", 0) == 0 || name.find("WeaponLoad") != std::string::npos ||
                    name.find("SentinelJump") != std::string::npos || name.find("Scythid") != std::string::npos) {
                    executions.push_back(name);
                }
            };
            // An execution can sit in either slot of the behaviour, so both are read; one that
            // filled both would be listed twice.
            note(tasks->GetTaskExecute());
            note(tasks->GetTaskAttackExecute());
        }
        // Compares whole lists: a missing, extra, repeated or reordered ability fails.
        EXPECT_EQ(executions, row.abilities);
    }
}

// Plays the timeline out, giving the seconds it took.
float PlayOutTimed(Brasswick::Engine::Application& app, int limit)
{
    // Adds up game time, not frames, so the result can be compared with a wait's limit in seconds.
    // An empty timeline gives 0. Reaching the frame limit is not reported here, so callers check
    // IsEmpty themselves.
    float seconds = 0.0f;
    for (int frame = 0; frame < limit && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) {
        app.Tick();
        // Read after Tick, so that it is the length of the frame just played.
        seconds += Brasswick::Engine::Time::DeltaTime();
    }
    return seconds;
}

// What is tested: the elite guard's jump and the skin-wearer's claws on their shipped animators.
// Actions: the guard jumps to (3, 8); a skin-wearer from its shipped definition claws the drudge
//   beside it, as its attack skill plays it.
// Expected: each lane ends on the animation's own events, long before a wait would give up:
//   the guard hears "Jetpack_Ready" and "Jetpack_End" and lands with its jump pack dark; the
//   claws' "Attack_Hit" reaches the drudge; no step gives up waiting.
TEST_F(EnemyUnitAbilitiesTest, TheGuardsJumpAndTheSkinWearersClawsEndOnTheirShippedAnimators)
{
    // Captures from here to the end, so the last two counts cover both the jump and the claws.
    LogCapture logs;
    Data::ISkill* jump = Give(*sentinel, "Test Ai Sentinel Jump");
    ASSERT_NE(jump, nullptr);
    Brasswick::Rendering::NodeRenderer3D* renderer = sentinel->GetNodeRenderer();
    ASSERT_NE(renderer, nullptr);
    // The awaited events come from the animation, so without an animator the test could not show
    // what it is meant to.
    ASSERT_NE(renderer->GetGameObject()->GetComponentInChildren<Brasswick::Engine::Animator>(), nullptr)
        << "the shipped guard is animated";
    Brasswick::Engine::Transform* point = renderer->GetPoint(Enemy::Tasks::TaskSkillSentinelJumpExecute::JETPACK_POINT);
    ASSERT_NE(point, renderer->GetTransform());
    std::vector<std::string> heard;
    // The listener writes into a local vector by reference, so it is removed again once the
    // timeline has been played out.
    const int listener = sentinel->Get()->AddOnEventTriggered([&heard](const std::string& event) { heard.push_back(event); });
    const glm::vec3 d = grid->GetNode(3, 8)->Position();
    // A plain reader is enough, as this test looks at events and time and not at step texts.
    ASSERT_TRUE(LaneReader().Run(*app, std::make_shared<Enemy::Tasks::TaskSkillSentinelJumpExecute>(sentinel, jump, d), 3000));
    const float jumped = PlayOutTimed(*app, 3000);
    sentinel->Get()->RemoveOnEventTriggered(listener);
    EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    // The whole play-out is shorter than the time after which one wait gives up, so no wait in it
    // can have run to its limit.
    EXPECT_LT(jumped, Blackbox::Steps::StepWaitForNodeEvent::GIVE_UP_TIME);
    // Exactly one of each: zero would mean the event never came, two that the state played twice.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Jetpack_Ready"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Jetpack_End"), 1);
    EXPECT_FALSE(point->GetGameObject()->ActiveSelf()) << "the jump pack goes dark after the landing";
    EXPECT_EQ(sentinel->GetPosition(), d);

    // Cell (3, 2) is next to the drudge on (2, 2), which puts the target beside the attacker.
    auto* skinWearer = units.Spawn<Entities::VexilRaggant>(*app, content.Named<Entities::VexilRaggantDataBase>("Vexil Raggant"),
                                                          "Skin-wearer", grid->GetNode(3, 2), vexil);
    ASSERT_NE(skinWearer, nullptr);
    Data::ISkill* claws = nullptr;
    // The skill is found by the name of the asset it refers to; null entries and skills without
    // that reference are skipped. If no name matches, claws stays null and the assertion below
    // stops the test.
    for (const auto& skill : skinWearer->GetSkills().GetAllSkills()) {
        if (skill && skill->GetRefSkill() && skill->GetRefSkill()->name == "Raggant Claws") claws = skill.get();
    }
    ASSERT_NE(claws, nullptr);
    std::vector<std::string> drudgeHeard;
    // Listens on the drudge and not on the attacker, because the hit is expected to arrive at the
    // target.
    const int drudgeListener = drudge->Get()->AddOnEventTriggered([&](const std::string& event) { drudgeHeard.push_back(event); });
    auto targets = std::make_shared<std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>>();
    targets->push_back(std::make_shared<Grids::TargetDestroyableInfo>(skinWearer, drudge));
    {
        // The inner block ends the life of the host and the attack before the timeline is played,
        // so the hit has to come from the steps already queued.
        OneActionTask host(nullptr);
        std::shared_ptr<Blackbox::Actions::Action> factory = std::make_shared<Actions::ActionINodeAttackFactory>(skinWearer, targets, claws);
        // A factory goes in, but the action that comes back has to be the attack itself; the cast
        // gives null for anything else, which the next assertion catches.
        auto attack = std::dynamic_pointer_cast<Actions::ActionINodeAttack>(host.AddAction(std::move(factory)));
        ASSERT_NE(attack, nullptr);
        // Given the same target list as the factory, with no value for the optional argument and
        // an empty hit.
        attack->DefaultAttack(*targets, std::nullopt, Grids::HitInfo::EmptyHit());
    }
    const float clawed = PlayOutTimed(*app, 3000);
    drudge->Get()->RemoveOnEventTriggered(drudgeListener);
    EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    EXPECT_LT(clawed, Blackbox::Steps::StepWaitForNodeEvent::GIVE_UP_TIME);
    EXPECT_EQ(std::count(drudgeHeard.begin(), drudgeHeard.end(), "Attack_Hit"), 1);
    // The time check above looks at the claws' total; this one looks for the warning text itself,
    // over both animations.
    EXPECT_EQ(logs.Count(Brasswick::Engine::LogType::Warning, {"within 10 s"}), 0) << "no animate step gave up";
    EXPECT_EQ(logs.Count(Brasswick::Engine::LogType::Error), 0);
}

} // namespace
} // namespace SkillTaskBaseTests
