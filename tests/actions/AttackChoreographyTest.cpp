// The staging every attack shares: the factory that picks the attack of a skill use, the lanes
// its steps go to, the framing and facing, the default swing, the generic shots, the hands of
// the commanders' weapons and the relay that tells the targets when the blow lands.

#include "actions/AttackFixture.h"

#include "actions/ActionINodeAttackDefault.h"
#include "actions/ActionINodeAttackShots.h"
#include "actions/ActionINodeDestroyableHurtBegin.h"
#include "actions/ActionINodeDestroyableHurtEnd.h"
#include "actions/ActionNodeForgewrightAttack.h"
#include "blackbox/StepCallback.h"
#include "blackbox/StepCameraCenter.h"
#include "data/SkillBehaviourTask.h"
#include "entities/Node.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/DefinitionFolder.h"
#include "support/LoadErrors.h"
#include "support/LogCapture.h"
#include "vfx/VFXZephelPistolContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AttackTests {
namespace {

using Cindral::Dungeon::Actions::ActionINodeAttackDefault;
using Cindral::Dungeon::Actions::ActionNodeForgewrightAttack;
using Cindral::Dungeon::Effects::VFXZephelPistolContainer;
using Brasswick::Engine::LogType;

// A commander weapon of the tests: it shoots the Zephel pistol's bolt with the generic shot
// routine it is told, and opens the base's protected parts to the tests.
class ProbeAttack : public ActionNodeForgewrightAttack {
public:
    enum class Routine { SINGLE, INSTANT, PAUSE_BEFORE_EFFECT, PAUSE_AFTER_EFFECT };

    void BeginAttack() override { calls.push_back("Begin"); }
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr& hitInfo) override
    {
        calls.push_back("Attack " + LaneReader::Vector(GetDestination(targetInfo, destination)));
        hits.push_back(hitInfo);
        Shoot(targetInfo, destination);
    }
    void EndAttack() override
    {
        calls.push_back("End");
        if (endWait > 0.0f) AppendWait(endWait);
    }

    void Shoot(const TargetInfo& targetInfo, std::optional<glm::vec3> destination)
    {
        const std::string shot = effect ? *effect : Effects()->zephelPistolAttack;
        const BeforeVfx before = sound.empty() ? BeforeVfx{} : BeforeVfx([this] { AppendShotSounds(sound); });
        switch (routine) {
        case Routine::SINGLE:
            SingleShot<VFXZephelPistolContainer>(targetInfo, destination, GetAttackTrigger(), GetAttackEvent(), shot, reach,
                                                 wait, complete, GetPoint(), GetAttackEndTrigger(), before);
            break;
        case Routine::INSTANT:
            SingleShotInstant<VFXZephelPistolContainer>(targetInfo, destination, shot, reach, complete, GetPoint());
            break;
        case Routine::PAUSE_BEFORE_EFFECT:
        case Routine::PAUSE_AFTER_EFFECT:
            SingleShotWithPause<VFXZephelPistolContainer>(routine == Routine::PAUSE_AFTER_EFFECT, targetInfo, destination,
                                                          GetAttackTrigger(), GetAttackEvent(), shot, 0.2f, wait, reach,
                                                          complete, GetPoint(), GetAttackEndTrigger(), before);
            break;
        }
    }
    bool IsLoadedLeft() const override { return loadedLeft; }
    bool IsLoadedRight() const override { return loadedRight; }
    void FaceFirstTarget() { lookAtFirstTarget = true; }
    using ActionINodeAttack::AppendSound;

    Routine routine = Routine::SINGLE;
    std::optional<EVENT> reach = EVENT::Attack_Hit;
    std::optional<EVENT> complete = EVENT::Attack_Hit_End;
    float wait = 0.0f;
    float endWait = 0.0f;
    std::optional<std::string> effect;
    std::string sound;
    std::string point = "POINT_PROBE_WEAPON_RIGHT";
    bool loadedLeft = false;
    bool loadedRight = false;
    std::vector<std::string> calls;
    std::vector<HitInfoPtr> hits;

protected:
    std::string GetPointRight() const override { return point; }
};

// An attack template class that is not an attack action.
class NotAnAttack : public IActionINodeAttack {
public:
    void SetNode(Entities::INode*) override {}
    void SetTargets(TargetInfos) override {}
};

class AttackChoreographyTest : public AttackFixture {
protected:
    void SetUp() override
    {
        AttackFixture::SetUp();
        if (HasFatalFailure()) return;
        // Both hands of the commander's model carry the probe's weapon point.
        AddModelPoints(*commander, {"POINT_PROBE_WEAPON_RIGHT", "POINT_PROBE_WEAPON_LEFT"});
        lanes.DescribeProjectiles<VFXZephelPistolContainer>();
    }

    // The probe on the commander against the targets, on the lane, as a task adds it.
    std::shared_ptr<ProbeAttack> Probe(IActionINodeAttack::TargetInfos targets, SLOT slot = SLOT::WEAPON_RIGHT,
                                       LAYER lane = LAYER::CHARACTER_1)
    {
        auto probe = std::make_shared<ProbeAttack>();
        probe->SetNode(commander);
        probe->SetTargets(std::move(targets));
        probe->SetSlot(slot);
        OneActionTask host(nullptr);
        host.SetStepLayer(lane);
        return host.AddAction(probe);
    }
};

// ---- Factory ----

// What is tested: a skill naming an attack class gives a new object of exactly that class per
// use, made by its constructor (the template's own values are not copied), with the slot of
// the skill's item, the factory's attacker and target list, and the task's lane.
TEST_F(AttackChoreographyTest, FactoryMakesAFreshAttackOfTheNamedClassWithTheSkillsSlot)
{
    struct Row {
        const char* name;
        std::optional<SLOT> item;
        SLOT slot;
    };
    const std::vector<Row> rows{
        {"no item", std::nullopt, SLOT::NONE},
        {"left hand", SLOT::WEAPON_LEFT, SLOT::WEAPON_LEFT},
        {"right hand", SLOT::WEAPON_RIGHT, SLOT::WEAPON_RIGHT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Data::ISkill* skill = Skill("Sample Shot", *commander, row.item);
        ASSERT_NE(skill, nullptr);
        // The template itself carries values a fresh object must not take over.
        auto* templateAttack = dynamic_cast<ActionNodeForgewrightAttack*>(skill->GetBehaviourTask()->actionAttack.get());
        ASSERT_NE(templateAttack, nullptr);
        templateAttack->SetCustomDesination({7, 7, 7});
        templateAttack->SetStepLayer(LAYER::CHARACTER_9);
        templateAttack->SetSlot(row.slot == SLOT::WEAPON_RIGHT ? SLOT::WEAPON_LEFT : SLOT::WEAPON_RIGHT);

        const auto targets = Targets(commander, {warrior, drudge});
        auto first = Build(*commander, targets, skill, LAYER::CHARACTER_3, SUB_LAYER::SUB_LAYER_1);
        auto second = Build(*commander, targets, skill);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second) << "one object per use";
        EXPECT_EQ(typeid(*first), typeid(ActionNodeForgewrightAttack));
        auto* commanderAttack = dynamic_cast<ActionNodeForgewrightAttack*>(first.get());
        EXPECT_EQ(commanderAttack->GetSlot(), row.slot);
        EXPECT_EQ(first->GetNode(), commander);
        EXPECT_EQ(first->GetTargets(), targets) << "the factory's list itself, not a copy";
        EXPECT_FALSE(first->GetCustomDestination().has_value());
        EXPECT_FALSE(first->IsLookingAtFirstTarget());

        lanes.Clear();
        first->CenterCamera();
        lanes.Record();
        ASSERT_EQ(lanes.All().size(), 1u);
        EXPECT_EQ(lanes.All()[0].lane, LAYER::CHARACTER_3) << "the task's lane, not the template's";
        EXPECT_EQ(lanes.All()[0].subLane, SUB_LAYER::SUB_LAYER_1);
    }
}

// What is tested: a skill without attack template swings once per target on the task's lane
// and sub-lane, framed and facing, and tells the targets nothing.
TEST_F(AttackChoreographyTest, SkillWithoutTemplateSwingsOncePerTarget)
{
    Device(CONTROLLER_TYPE::GAMEPAD);
    const auto targets = Targets(commander, {warrior, drudge});
    auto attack = BuildAs<ActionINodeAttackDefault>(*commander, targets, Skill("Sample Strike", *commander),
                                                    LAYER::CHARACTER_2, SUB_LAYER::SUB_LAYER_2);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->GetNode(), commander);
    EXPECT_EQ(attack->GetTargets(), targets);
    attack->DefaultAttack(*targets, std::nullopt, Landed(commander, warrior));
    lanes.Record();
    std::vector<std::string> kinds;
    for (const auto& entry : lanes.Lane(LAYER::CHARACTER_2, SUB_LAYER::SUB_LAYER_2)) kinds.push_back(entry.Text().substr(0, entry.Text().find(' ')));
    EXPECT_EQ(kinds, (std::vector<std::string>{"StepCameraCenterViewPointsStart", "StepINodeLookAt", "StepINodeAnimateState",
                                               "StepINodeAnimateState", "StepCameraCenterViewPointsEnd"}));
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepINodeAnimateState"}),
              (std::vector<std::string>{"StepINodeAnimateState Aldren Attack_Melee", "StepINodeAnimateState Aldren Attack_Melee"}));
    EXPECT_EQ(lanes.All().size(), kinds.size()) << "nothing on another lane, nothing relayed";
}

// What is tested: a template whose class is not an attack action gives nothing, with one
// warning naming the skill, and the task's AddAction goes on without it.
TEST_F(AttackChoreographyTest, TemplateThatIsNotAnAttackGivesNothing)
{
    Data::ISkill* skill = Skill("Sample Shot", *commander);
    ASSERT_NE(skill, nullptr);
    skill->GetBehaviourTask()->actionAttack = std::make_shared<NotAnAttack>();
    LogCapture log;
    EXPECT_EQ(Build(*commander, Targets(commander, {warrior}), skill), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, {"Sample Shot", "not an attack"}), 1);
    lanes.Record();
    EXPECT_TRUE(lanes.All().empty());
}

// What is tested: an attack class name outside the attack registry refuses the skill file,
// naming the file, the field and the name, also for real classes that content may not name.
TEST_F(AttackChoreographyTest, SkillNamingAnUnknownAttackClassIsALoadError)
{
    DefinitionFolder folder;
    const std::vector<std::string> names{"ActionNoSuchAttack", "ActionINodeAttackDefault", "ActionINodeAttackEnded",
                                         "ActionINodeAttack"};
    for (const std::string& name : names) {
        folder.WriteSkill("skill-" + name, R"("task": {"$type": "SkillBehaviourTask", "executeAttack": "TaskSkillAttackSingleTargetExecute", "actionAttack": ")" +
                                               name + R"("})");
    }
    folder.WriteSkill("skill-good", R"("task": {"$type": "SkillBehaviourTask", "executeAttack": "TaskSkillAttackSingleTargetExecute", "actionAttack": "ActionNodeForgewrightAttack"})");
    folder.Load();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.registry.FindByName<Data::Skill>("skill-" + name), nullptr);
        EXPECT_TRUE(AnyErrorNames(folder.result, {"skill-" + name + ".json", "actionAttack", name}));
    }
    EXPECT_NE(folder.registry.FindByName<Data::Skill>("skill-good"), nullptr);
}

// ---- Lanes ----

// What is tested: each step goes to the lane and sub-lane in force when it is appended; an
// absent lane sends the next ones to 0; one call's steps keep their order.
TEST_F(AttackChoreographyTest, StepsGoToTheLaneInForceWhenAppended)
{
    auto probe = Probe(Targets(commander, {warrior, drudge}));
    probe->wait = 0.1f;
    probe->endWait = 1.0f;
    const auto& targets = *probe->GetTargets();
    probe->SetStepLayer(CharacterLane(0)).SetStepSubLayer(SUB_LAYER::SUB_LAYER_1);
    probe->Attack(*targets[0], std::nullopt, Empty());
    probe->SetStepLayer(CharacterLane(1)).SetStepSubLayer(std::nullopt);
    probe->Attack(*targets[1], std::nullopt, Empty());
    probe->SetStepLayer(std::nullopt);
    probe->EndAttack();
    lanes.Record();

    const std::vector<std::string> shot{"StepINodeAnimateState", "StepWaitForNodeEvent", "StepVFXProjectileContainerPlay",
                                        "StepWait", "StepINodeAnimateState"};
    const auto kinds = [&](const std::vector<LaneReader::Entry>& entries) {
        std::vector<std::string> found;
        for (const auto& entry : entries) found.push_back(entry.kind.substr(0, entry.kind.find('<')));
        return found;
    };
    EXPECT_EQ(kinds(lanes.Lane(CharacterLane(0), SUB_LAYER::SUB_LAYER_1)), shot);
    EXPECT_EQ(kinds(lanes.Lane(CharacterLane(1), SUB_LAYER::DEFAULT)), shot);
    EXPECT_EQ(lanes.Texts(LAYER::DEFAULT), (std::vector<std::string>{"StepWait 1"}));
    EXPECT_EQ(lanes.All().size(), 2 * shot.size() + 1);
    EXPECT_EQ(lanes.Lane(LAYER::DEFAULT).front().subLane, SUB_LAYER::DEFAULT);
}

// ---- Framing and facing ----

// What is tested: the framing per device and the facing. Actions: attacker centre (0, 0, 0),
// aim points (0, 0, 10), (2, 0, 10), (10, 0, 10); the whole attack with the mouse, a pad and
// touch; then facing the first target of a list of one. Expected: the mouse centres on (3, 0, 3)
// with tolerance 0 at the default speed and no end framing; pad and touch frame the four points
// at speed 10 and end the framing after the attack; each framing lasts at least 0.8 s; the
// attacker turns at 500 °/s InSine toward the mean (4, 0, 10), or toward the first target.
TEST_F(AttackChoreographyTest, FramingFollowsTheDeviceAndTheAttackerFacesTheMeanOfItsTargets)
{
    Entities::NodeVexilWarrior* third = SpawnRisen(true, "Third");
    ASSERT_NE(third, nullptr);
    // The move's own default speed for that point from where the rig is.
    const std::string defaultSpeed = LaneReader::Number(
        Cindral::Dungeon::Blackbox::Steps::StepCameraCenter(Battle::BattleManager::ContainerCamera(), {3, 0, 3}, 0.0f).GetSpeed());
    const std::string points = "(0, 0, 0) (0, 0, 10) (2, 0, 10) (10, 0, 10) speed 10 min 0.8";
    struct Row {
        CONTROLLER_TYPE device;
        std::string framing;
        bool endFraming;
    };
    const std::vector<Row> rows{
        {CONTROLLER_TYPE::MOUSE, "StepCameraCenter (3, 0, 3) tolerance 0 speed " + defaultSpeed + " min 0.8", false},
        {CONTROLLER_TYPE::GAMEPAD, "StepCameraCenterViewPointsStart " + points, true},
        {CONTROLLER_TYPE::TOUCH, "StepCameraCenterViewPointsStart " + points, true},
    };
    for (const bool firstTarget : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(firstTarget ? "first target, " : "") + "device " +
                         std::to_string(static_cast<int>(row.device)));
            Device(row.device);
            lanes.Clear();
            const auto targets = Targets(commander, {warrior, drudge, third});
            Place(*commander, targets, {{0, 0, 10}, {2, 0, 10}, {10, 0, 10}});
            auto probe = Probe(targets);
            probe->routine = ProbeAttack::Routine::INSTANT;
            if (firstTarget) probe->FaceFirstTarget();
            // The chain and circle shapes pass the main target alone.
            const std::vector<ActionINodeAttack::TargetInfoPtr> passed{firstTarget ? std::vector{(*targets)[1]} : *targets};
            probe->DefaultAttack(passed, std::nullopt, Empty());
            lanes.Record();
            const auto texts = lanes.Texts(LAYER::CHARACTER_1);
            ASSERT_GE(texts.size(), 3u);
            EXPECT_EQ(texts.front(), row.framing);
            EXPECT_EQ(texts[1], firstTarget ? "StepINodeLookAt Aldren (2, 0, 10) 500 InSine"
                                            : "StepINodeLookAt Aldren (4, 0, 10) 500 InSine");
            EXPECT_EQ(texts.back() == "StepCameraCenterViewPointsEnd", row.endFraming);
            EXPECT_EQ(lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepCameraCenterViewPointsEnd>().size(), row.endFraming ? 1u : 0u);

            // The framing holds its lane at least 0.8 s (24 frames), the camera there or not.
            const auto framing = lanes.Lane(LAYER::CHARACTER_1).front().step;
            for (int frame = 0; frame < 22; ++frame) app->Tick();
            EXPECT_FALSE(framing->IsCompleted());
            Play(340);
        }
    }
}

// What is tested: no targets. Expected: the framing holds the attacker alone and nothing turns.
TEST_F(AttackChoreographyTest, WithoutTargetsTheFramingHoldsTheAttackerAloneAndNothingTurns)
{
    for (const CONTROLLER_TYPE device : {CONTROLLER_TYPE::MOUSE, CONTROLLER_TYPE::GAMEPAD}) {
        Device(device);
        lanes.Clear();
        const auto targets = Targets(commander, {});
        Place(*commander, targets, {});
        for (const bool firstTarget : {false, true}) {
            auto probe = Probe(targets);
            if (firstTarget) probe->FaceFirstTarget();
            probe->DefaultAttack(*targets, std::nullopt, Empty());
        }
        lanes.Record();
        const std::string speed = LaneReader::Number(
            Cindral::Dungeon::Blackbox::Steps::StepCameraCenter(Battle::BattleManager::ContainerCamera(), {0, 0, 0}, 0.0f).GetSpeed());
        const std::string alone = device == CONTROLLER_TYPE::MOUSE
                                      ? "StepCameraCenter (0, 0, 0) tolerance 0 speed " + speed + " min 0.8"
                                      : "StepCameraCenterViewPointsStart (0, 0, 0) speed 10 min 0.8";
        EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepCameraCenter", "StepCameraCenterViewPointsStart"}),
                  (std::vector<std::string>{alone, alone}));
        EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepINodeLookAt>().empty());
        Play(60);
    }
}

// ---- DefaultAttack ----

// What is tested: the order of the whole attack and the destinations given to each target.
// Actions: three targets with a destination list of two (the second entry empty), then none.
// Expected: framing, facing, BeginAttack, Attack per target (destination 0, then the aim points),
// EndAttack, end of framing; every target gets the same hit.
TEST_F(AttackChoreographyTest, DefaultAttackCallsEachPartInOrderWithTheDestinationsGiven)
{
    Device(CONTROLLER_TYPE::TOUCH);
    Entities::NodeVexilWarrior* third = SpawnRisen(true, "Third");
    const auto targets = Targets(commander, {warrior, drudge, third});
    Place(*commander, targets, {{0, 0, 10}, {2, 0, 10}, {10, 0, 10}});
    const HitInfoPtr hit = Dodged(commander, warrior);
    struct Row {
        const char* name;
        ActionINodeAttack::Destinations destinations;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows{
        {"a shorter list",
         std::vector<std::optional<glm::vec3>>{glm::vec3(1, 2, 3), std::nullopt},
         {"Begin", "Attack (1, 2, 3)", "Attack (2, 0, 10)", "Attack (10, 0, 10)", "End"}},
        {"no list", std::nullopt, {"Begin", "Attack (0, 0, 10)", "Attack (2, 0, 10)", "Attack (10, 0, 10)", "End"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        auto probe = Probe(targets);
        probe->routine = ProbeAttack::Routine::INSTANT;
        probe->endWait = 0.5f;
        probe->DefaultAttack(*targets, row.destinations, hit);
        lanes.Record();
        EXPECT_EQ(probe->calls, row.calls);
        EXPECT_EQ(probe->hits, std::vector<HitInfoPtr>(3, hit));
        std::vector<std::string> kinds;
        for (const auto& entry : lanes.Lane(LAYER::CHARACTER_1)) kinds.push_back(entry.kind.substr(0, entry.kind.find('<')));
        EXPECT_EQ(kinds, (std::vector<std::string>{"StepCameraCenterViewPointsStart", "StepINodeLookAt",
                                                   "StepVFXProjectileContainerPlay", "StepVFXProjectileContainerPlay",
                                                   "StepVFXProjectileContainerPlay", "StepWait",
                                                   "StepCameraCenterViewPointsEnd"}));
        Play(120);
    }
}

// ---- Shot routines ----

// What is tested: the steps of each generic shot. Expected: SingleShot: the start trigger
// (instant), the wait for the weapon event on the attacker, the callback's steps, the bolt from
// the model point to the destination with the target told, a wait only when above 0, the end
// trigger; the instant shot the bolt alone; the pause before the bolt, or after it.
TEST_F(AttackChoreographyTest, ShotRoutinesAppendTheirStepsInOrder)
{
    const auto targets = Targets(commander, {warrior});
    const std::string bolt =
        "StepVFXProjectileContainerPlay zephelPistolAttack from "
        "POINT_PROBE_WEAPON_RIGHT to (1, 2, 3) source Warrior reach Attack_Hit complete Attack_Hit_End";
    const std::string start = "StepINodeAnimateState Aldren Attack_Right";
    const std::string await = "StepWaitForNodeEvent Aldren VFX_Attack_Right";
    const std::string end = "StepINodeAnimateState Aldren Attack_Right_End";
    const std::string pause = "StepINodeAnimatorPauseForSeconds Aldren 0.2";
    const std::string sounds[] = {"StepFmodEventPlayOneShotAttached event:/SFX/Probe_TIR on Aldren",
                                  "StepFmodEventPlayOneShotAttached event:/SFX/Probe_TIR_REVERB_2d on Aldren"};
    struct Row {
        const char* name;
        ProbeAttack::Routine routine;
        float wait;
        std::vector<std::string> texts;
    };
    using R = ProbeAttack::Routine;
    const std::vector<Row> rows{
        {"single, no wait", R::SINGLE, 0.0f, {start, await, sounds[0], sounds[1], bolt, end}},
        {"single with a wait", R::SINGLE, 0.361f, {start, await, sounds[0], sounds[1], bolt, "StepWait 0.361", end}},
        {"instant", R::INSTANT, 0.361f, {bolt}},
        {"pause before the bolt", R::PAUSE_BEFORE_EFFECT, 0.1f, {start, await, pause, sounds[0], sounds[1], bolt, "StepWait 0.1", end}},
        {"pause after the bolt", R::PAUSE_AFTER_EFFECT, 0.0f, {start, await, sounds[0], sounds[1], bolt, pause, end}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        auto probe = Probe(targets);
        probe->routine = row.routine;
        probe->wait = row.wait;
        probe->sound = "event:/SFX/Probe_TIR";
        probe->Attack(*(*targets)[0], glm::vec3(1, 2, 3), Empty());
        lanes.Record();
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), row.texts);
        for (const auto& entry : lanes.All()) {
            if (entry.kind == "StepINodeAnimateState") {
                EXPECT_TRUE(entry.instant) << "triggers are instant";
            }
        }
        Play(340);
    }
}

// What is tested: what the target hears of a shot with each completion. Actions: instant shots
// at the warrior completing on "Attack_Hit_End", on nothing, on GetEndEvent; and from a point
// the model lacks. Expected: reach then end; "Attack_Hit" only; "Attack_Hit" twice and never
// "Attack_Hit_End"; the bolt without its point leaves from the model; a bolt sent to a point
// that is not a number still lands.
TEST_F(AttackChoreographyTest, TheTargetHearsTheReachAndTheCompletionNamed)
{
    const auto targets = Targets(commander, {warrior});
    struct Row {
        const char* name;
        std::optional<EVENT> complete;
        std::vector<std::string> heard;
    };
    const std::vector<Row> rows{
        {"completion named", EVENT::Attack_Hit_End, {"Attack_Hit", "Attack_Hit_End"}},
        {"no completion", std::nullopt, {"Attack_Hit"}},
        {"completion on the end event", ProbeAttack().GetEndEvent(), {"Attack_Hit", "Attack_Hit"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string>& heard = Listen(*warrior);
        auto probe = Probe(targets);
        probe->routine = ProbeAttack::Routine::INSTANT;
        probe->complete = row.complete;
        probe->Attack(*(*targets)[0], std::nullopt, Empty());
        Play(90);
        // The completion may be told more than once; a latched event counts once, so only the
        // names in order of first hearing matter, and for the end event that both are "Attack_Hit".
        std::vector<std::string> distinct;
        for (const std::string& name : heard) {
            if (distinct.empty() || distinct.back() != name) distinct.push_back(name);
        }
        if (row.heard == std::vector<std::string>{"Attack_Hit", "Attack_Hit"}) {
            EXPECT_EQ(distinct, (std::vector<std::string>{"Attack_Hit"}));
            EXPECT_GE(heard.size(), 2u) << "reach and completion both raise it";
        } else {
            EXPECT_EQ(distinct, row.heard);
        }
        warrior->Get()->CleanTriggerEvents();
    }

    lanes.Clear();
    auto probe = Probe(targets);
    probe->routine = ProbeAttack::Routine::INSTANT;
    probe->point = "POINT_NOT_ON_THE_MODEL_WEAPON_RIGHT";
    probe->Attack(*(*targets)[0], std::nullopt, Empty());
    lanes.Record();
    ASSERT_EQ(lanes.All().size(), 1u);
    auto* shot = lanes.All()[0].As<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<VFXZephelPistolContainer>>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetOriginTransform(), commander->GetNodeRenderer()->GetTransform()) << "the model's own position";
    Play(90);

    // A destination that is not a number: the bolt lands at once instead of flying forever.
    std::vector<std::string>& told = Listen(*warrior);
    probe = Probe(targets);
    probe->routine = ProbeAttack::Routine::INSTANT;
    probe->Attack(*(*targets)[0], glm::vec3(std::numeric_limits<float>::quiet_NaN(), 0, 0), Empty());
    Play(30);
    EXPECT_NE(std::find(told.begin(), told.end(), "Attack_Hit"), told.end());
    EXPECT_NE(std::find(told.begin(), told.end(), "Attack_Hit_End"), told.end());
}

// What is tested: the shots that find nothing. Actions: a shot whose effect template is missing,
// and a sound without an event. Expected: the missing bolt plays as one of no length: the target
// hears the reach and the completion at once, with one warning (the scene names the file it
// lacks); the empty sound plays nothing, quietly, and the lane goes on.
TEST_F(AttackChoreographyTest, AMissingEffectReportsAtOnceAndAMissingSoundIsSilent)
{
    const auto targets = Targets(commander, {warrior});
    std::vector<std::string>& heard = Listen(*warrior);
    auto probe = Probe(targets);
    probe->routine = ProbeAttack::Routine::INSTANT;
    probe->effect = "Effects/VFX/noSuchBolt";
    LogCapture log;
    probe->Attack(*(*targets)[0], std::nullopt, Empty());
    probe->AppendSound("");
    lanes.Record();
    ASSERT_EQ(lanes.All().size(), 2u);
    app->Tick();
    app->Tick();
    EXPECT_EQ(heard.empty() ? std::string() : heard.front(), "Attack_Hit");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Attack_Hit_End"), heard.end());
    EXPECT_TRUE(lanes.All()[0].step->IsCompleted());
    EXPECT_TRUE(lanes.All()[1].step->IsCompleted());
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"StepVFXProjectileContainerPlay", "container"}), 1);
    // The scene names the template file it could not find; nothing else is reported.
    EXPECT_EQ(log.Count(LogType::Error), log.Count(LogType::Error, {"noSuchBolt"}));
    EXPECT_TRUE(Played().empty());
}

// ---- Slot rules ----

// What is tested: the hand of a commander weapon. Expected: WEAPON_RIGHT plays the right
// trigger, end trigger, event (loaded when loaded right) and point; WEAPON_LEFT and NONE the
// left ones; a point not named for the right hand stays as it is.
TEST_F(AttackChoreographyTest, TheSlotPicksTheHand)
{
    using T = TRIGGER;
    using E = EVENT;
    struct Row {
        SLOT slot;
        bool loadedLeft;
        bool loadedRight;
        T trigger;
        T endTrigger;
        E event;
        const char* point;
    };
    const std::vector<Row> rows{
        {SLOT::WEAPON_RIGHT, false, false, T::Attack_Right, T::Attack_Right_End, E::VFX_Attack_Right, "POINT_PROBE_WEAPON_RIGHT"},
        {SLOT::WEAPON_RIGHT, true, false, T::Attack_Right, T::Attack_Right_End, E::VFX_Attack_Right, "POINT_PROBE_WEAPON_RIGHT"},
        {SLOT::WEAPON_RIGHT, false, true, T::Attack_Right, T::Attack_Right_End, E::VFX_Attack_Right_Loaded, "POINT_PROBE_WEAPON_RIGHT"},
        {SLOT::WEAPON_LEFT, false, false, T::Attack_Left, T::Attack_Left_End, E::VFX_Attack_Left, "POINT_PROBE_WEAPON_LEFT"},
        {SLOT::WEAPON_LEFT, false, true, T::Attack_Left, T::Attack_Left_End, E::VFX_Attack_Left, "POINT_PROBE_WEAPON_LEFT"},
        {SLOT::WEAPON_LEFT, true, false, T::Attack_Left, T::Attack_Left_End, E::VFX_Attack_Left_Loaded, "POINT_PROBE_WEAPON_LEFT"},
        {SLOT::NONE, true, true, T::Attack_Left, T::Attack_Left_End, E::VFX_Attack_Left_Loaded, "POINT_PROBE_WEAPON_LEFT"},
        {SLOT::NONE, false, false, T::Attack_Left, T::Attack_Left_End, E::VFX_Attack_Left, "POINT_PROBE_WEAPON_LEFT"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.slot)) + (row.loadedLeft ? " loaded left" : "") +
                     (row.loadedRight ? " loaded right" : ""));
        ProbeAttack probe;
        probe.SetSlot(row.slot);
        probe.loadedLeft = row.loadedLeft;
        probe.loadedRight = row.loadedRight;
        EXPECT_EQ(probe.GetAttackTrigger(), row.trigger);
        EXPECT_EQ(probe.GetAttackEndTrigger(), row.endTrigger);
        EXPECT_EQ(probe.GetAttackEvent(), row.event);
        EXPECT_EQ(probe.GetPoint(), row.point);
    }
    ProbeAttack plain;
    plain.point = "POINT_PROBE_MUZZLE";
    plain.SetSlot(SLOT::WEAPON_LEFT);
    EXPECT_EQ(plain.GetPoint(), "POINT_PROBE_MUZZLE");
    EXPECT_EQ(&plain.SetSlot(SLOT::WEAPON_RIGHT), &plain);
}

// ---- Relay, end to end ----

// What is tested: the attacker's lane and the target's hurt lane meet only through the latched
// events. Actions: a right-hand shot of the animated commander at the animated warrior, whose
// hurt actions wait on character lane 0: queued before the shot, after it has landed, and with
// no shot at all. Expected: the hurt goes on only once the bolt has reached, whichever lane came
// first; a relay raised before the wait is not lost; with no relay the wait ends at 10 s.
TEST_F(AttackChoreographyTest, TheTargetsHurtFollowsTheImpactWhicheverLaneArrivesFirst)
{
    Animate(*commander);
    Animate(*warrior);
    const auto targets = Targets(commander, {warrior});
    struct Row {
        const char* name;
        bool shoot;
        bool hurtFirst;
    };
    const std::vector<Row> rows{
        {"the hurt lane waits first", true, true},
        {"the relay comes first", true, false},
        {"no relay", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto frame = std::make_shared<int>(0);
        auto reached = std::make_shared<int>(0);
        auto ended = std::make_shared<int>(0);
        auto hurt = std::make_shared<int>(0);
        auto hurtEnd = std::make_shared<int>(0);
        Entities::Node* node = warrior->Get();
        const int listener = node->AddOnEventTriggered([=](const std::string& name) {
            if (name == "Attack_Hit" && !*reached) *reached = *frame;
            if (name == "Attack_Hit_End" && !*ended) *ended = *frame;
        });
        const auto queueHurt = [&] {
            OneActionTask host(nullptr);
            host.SetStepLayer(CharacterLane(0));
            host.AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtBegin>(warrior, Landed(commander, warrior), EVENT::Attack_Hit));
            host.AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([=] { if (!*hurt) *hurt = *frame; }));
            host.AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtEnd>(warrior, commander, EVENT::Attack_Hit_End, TRIGGER::Hurt_End));
            host.AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([=] { if (!*hurtEnd) *hurtEnd = *frame; }));
        };
        const auto tick = [&](int count) {
            for (int i = 0; i < count; ++i) {
                ++*frame;
                app->Tick();
            }
        };
        if (row.hurtFirst) queueHurt();
        if (row.shoot) {
            // The attacker on the task's lane, the target on the character lane of its index.
            auto probe = Probe(targets, SLOT::WEAPON_RIGHT, LAYER::DEFAULT);
            probe->wait = 0.1f;
            probe->Attack(*(*targets)[0], std::nullopt, Landed(commander, warrior));
        }
        if (!row.hurtFirst) {
            tick(90);
            ASSERT_GT(*ended, 0) << "the bolt has completed before the hurt is queued";
            queueHurt();
        }
        tick(700);
        node->RemoveOnEventTriggered(listener);
        ASSERT_GT(*hurt, 0);
        ASSERT_GT(*hurtEnd, 0);
        if (row.shoot) {
            EXPECT_GE(*hurt, *reached) << "the hurt after the impact";
            EXPECT_GE(*hurtEnd, *ended);
            EXPECT_LT(*hurtEnd, 300) << "told, not timed out";
            if (!row.hurtFirst) {
                EXPECT_LE(*hurtEnd - 90, 5) << "latched before the wait";
            }
        } else {
            EXPECT_EQ(*reached, 0);
            EXPECT_GE(*hurt, 300) << "the wait gives up after 10 s";
            EXPECT_LE(*hurt, 305);
        }
        node->CleanTriggerEvents();
        commander->Get()->CleanTriggerEvents();
    }
}

} // namespace
} // namespace AttackTests
