#include "tasks/HitTaskFixture.h"

#include "gameeffects/GameEffectBattleDestroyedVexilPropsAdd.h"
#include "helpers/NodeName.h"
#include "platform/render/Ray.h"
#include "support/TickProbe.h"
#include "support/LogCapture.h"
#include "support/ReactionHookBuff.h"
#include "support/PropRewardLabels.h"
#include "support/TimelineRecorder.h"
#include "support/RoomObjects.h"
#include "tasks/unitturn/TaskINodeSkillableAttackEnded.h"
#include "timelines/StepNodeRenderer3DModelRagdollActivate.h"
#include "timelines/StepNodeRenderer3DModelRagdollRayExplosion.h"
#include "timelines/StepNodeRenderer3DModelRagdollRayPush.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace HitTaskTests {
namespace {

using Timelines::StepNodeRenderer3DModelRagdollActivate;
using Timelines::StepNodeRenderer3DModelRagdollRayExplosion;
using Timelines::StepNodeRenderer3DModelRagdollRayPush;

// The hit and kill passes show through the reactions they run: the target's hit and death, the
// killer's kill.
const std::vector<std::string> kHitPrefixes{"ActionINodeDestroyableHurt", "callback", "Damaged", "hook hit", "hook die",
                                            "hook kill"};

class HitTaskTest : public HitTaskFixture {};

// The callback of an attack: notes the target, the lane and the target's health, waits three
// frames, then notes its end.
Brasswick::Engine::Routine Callback(Entities::INodeDestroyable* target, LAYER layer)
{
    StandInCalls::Note("callback " + Cindral::Config::NodeName::Of(target) + " lane " + std::to_string(static_cast<int>(layer)) +
                       " health " + std::to_string(target->GetLife()->Get(TYPE::HEALTH)));
    for (int frame = 0; frame < 3; ++frame) co_yield nullptr;
    StandInCalls::Note("callback done");
}

// What is tested: the order of one ordinary lethal hit and the lane of its steps.
// Actions: the drudge's melee skill hits the warrior (not revivable) for all its health, with
// a callback that waits, dialogs off, on lane CHARACTER_3.
// Expected: hurt-init (health 0 before the callback), hurt-begin, the callback to its end, the
// death trigger, hurt-end, the damage shown, the hit's reaction pass then the kill's (both from
// the drudge), the death played; every step on CHARACTER_3.
TEST_F(HitTaskTest, OneHitPlaysInOrderOnTheCallersLane)
{
    Data::ISkill* strike = Give(*drudge, "Sample Strike");
    auto task = Task(drudge, Lethal(drudge, warrior), strike, Callback);
    task->SetDisableDialog(true);
    for (Entities::INodeBuffable* unit : std::vector<Entities::INodeBuffable*>{drudge, warrior}) {
        ASSERT_NE(unit->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
    }

    ASSERT_TRUE(RunRecorded(task));

    const std::string lane = std::to_string(static_cast<int>(LAYER::CHARACTER_3));
    const std::vector<std::string> expected{
        "callback Warrior lane " + lane + " health 0",
        "callback done",
        "Damaged Warrior",
        "hook hit Warrior Drudge",
        "hook die Warrior",
        "hook kill Drudge Warrior",
    };
    EXPECT_EQ(Notes(kHitPrefixes), expected);
    ExpectHurtStart(EVENT::Attack_Hit);
    EXPECT_EQ(HurtTriggers(), (std::vector<std::string>{"Hurt_Melee_Death", "Hurt_End"}));
    EXPECT_EQ(warrior->GetLife()->Get(TYPE::HEALTH), 0);
    // The death: the end of the dying animation awaited on the lane.
    std::size_t deathEnds = 0;
    for (const auto* wait : Of<Blackbox::Steps::StepWaitForNodeEvent>()) {
        deathEnds += wait->GetEventName() == Entities::NodeConfig::EVENT::Death_End ? 1 : 0;
    }
    EXPECT_EQ(deathEnds, 1u);
    ASSERT_FALSE(lanes.empty());
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        EXPECT_EQ(lanes[i], LAYER::CHARACTER_3) << Blackbox::BlackboxText::TypeName(typeid(*steps[i]));
    }
}

// What is tested: the hurt trigger and the ragdoll by life, revival, hit kind, skill and look.
// Actions: for each row, a fresh target hit by the drudge for 1 point or all its health.
// Expected: the row's trigger (none for a full ragdoll), hurt-end with it, and the ragdoll
// steps: all activations before all impulses, the impulse kind by the settings.
TEST_F(HitTaskTest, TriggerAndRagdollFollowTheTargetAndTheHit)
{
    struct Row {
        const char* name;
        bool revivable;
        bool dead;
        HIT_TYPE type;
        const char* skill;
        LOOK look;
        bool explosion;
        const char* trigger;  // empty: no hurt and no hurt-end action
        std::vector<std::string> ragdoll;
    };
    const std::string on = "StepNodeRenderer3DModelRagdollActivate";
    const std::string push = "StepNodeRenderer3DModelRagdollRayPush";
    const std::string blast = "StepNodeRenderer3DModelRagdollRayExplosion";
    const std::vector<Row> rows{
        {"alive, ranged", false, false, HIT_TYPE::HIT, "Sample Shot", LOOK::BODIES, false, "Hurt_Range", {}},
        {"alive, melee", false, false, HIT_TYPE::HIT_CRITICAL, "Sample Strike", LOOK::BODIES, false, "Hurt_Melee", {}},
        {"alive, no skill", true, false, HIT_TYPE::HIT, nullptr, LOOK::NO_MODELS, false, "Hurt_Melee", {}},
        {"dead revivable, melee", true, true, HIT_TYPE::HIT, "Sample Strike", LOOK::BODIES, false, "Hurt_Melee_Death", {}},
        {"dead revivable, ranged", true, true, HIT_TYPE::HIT, "Sample Shot", LOOK::SIMPLE, false, "Hurt_Range_Death", {}},
        {"dead, complex push", false, true, HIT_TYPE::HIT, "Sample Strike", LOOK::BODIES, false, "", {on, on, push, push}},
        {"dead revivable critical, explosion", true, true, HIT_TYPE::HIT_CRITICAL, nullptr, LOOK::BODIES, true, "",
         {on, on, blast, blast}},
        {"dead, simple", false, true, HIT_TYPE::HIT, "Sample Shot", LOOK::SIMPLE, false, "Hurt_Range_Death", {on, on}},
        {"dead, models without bodies", false, true, HIT_TYPE::HIT, nullptr, LOOK::NO_BODIES, false, "Hurt_Melee_Death", {}},
        {"dead, renderer without models", false, true, HIT_TYPE::HIT, nullptr, LOOK::NO_MODELS, false, "Hurt_Melee_Death", {}},
    };
    Data::ISkill* shot = Give(*drudge, "Sample Shot");
    Data::ISkill* strike = Give(*drudge, "Sample Strike");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Entities::INodeDestroyable* target =
            row.revivable ? static_cast<Entities::INodeDestroyable*>(SpawnRisen(true))
                          : units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                                "Target", grid->GetNode(1 + spawned++, 7), vexil);
        ASSERT_NE(target, nullptr);
        Dress(*target, row.look);
        ragdoll->useExplosion = row.explosion;
        Data::ISkill* skill = row.skill == nullptr ? nullptr : std::string(row.skill) == "Sample Shot" ? shot : strike;
        auto hit = row.dead ? Lethal(drudge, target, row.type) : Hit(drudge, target, 1, row.type);
        steps.clear();
        StandInCalls::Clear();

        ASSERT_TRUE(RunRecorded(Task(drudge, hit, skill)));

        EXPECT_EQ(HurtTriggers(), (*row.trigger ? std::vector<std::string>{row.trigger, "Hurt_End"} : std::vector<std::string>{}));
        EXPECT_EQ(Kinds("StepNodeRenderer3DModelRagdoll"), row.ragdoll);
        for (const auto* impulse : Of<StepNodeRenderer3DModelRagdollRayPush>()) EXPECT_FLOAT_EQ(impulse->GetStrength(), 32.0f);
        for (const auto* impulse : Of<StepNodeRenderer3DModelRagdollRayExplosion>()) {
            EXPECT_FLOAT_EQ(impulse->GetStrength(), 32.0f);
        }
        if (!row.ragdoll.empty()) {
            const auto models = target->GetNodeRenderer()->Gets<Brasswick::Rendering::NodeRenderer3DModel>();
            const auto activations = Of<StepNodeRenderer3DModelRagdollActivate>();
            ASSERT_EQ(activations.size(), models.size());
            for (std::size_t i = 0; i < models.size(); ++i) EXPECT_EQ(activations[i]->GetModel(), models[i]);
        }
    }
    ragdoll->useExplosion = false;
}

// What is tested: where the ragdoll impulse comes from, with and without a source.
// Actions: a lethal hit on the turned warrior from the drudge, then one from a trap (no source).
// Expected: origin the source's centre plus up, or the target's centre plus 3 x forward plus
// up; aimed at the hit's target point.
TEST_F(HitTaskTest, TheImpulseRayStartsAtTheSourceOrBeforeTheTarget)
{
    struct Row {
        const char* name;
        bool withSource;
    };
    for (const Row& row : {Row{"from the attacker", true}, Row{"from a trap", false}}) {
        SCOPED_TRACE(row.name);
        auto* target = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                           "Target", grid->GetNode(3 + spawned++, 6), vexil);
        ASSERT_NE(target, nullptr);
        target->GetGameObject()->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        Dress(*target, LOOK::BODIES, 1);
        Entities::INodeSkillable* source = row.withSource ? drudge : nullptr;
        auto hit = Lethal(source, target);
        const glm::vec3 forward = target->GetGameObject()->GetTransform().TransformDirection({0.0f, 0.0f, 1.0f});
        const glm::vec3 up{0.0f, 1.0f, 0.0f};
        const glm::vec3 origin = row.withSource ? drudge->GetCenterPosition() + up : target->GetCenterPosition() + 3.0f * forward + up;
        const glm::vec3 point = hit->info->GetTargetPoint();
        steps.clear();

        ASSERT_TRUE(RunRecorded(Task(source, hit, nullptr)));

        const auto impulses = Of<StepNodeRenderer3DModelRagdollRayPush>();
        ASSERT_EQ(impulses.size(), 1u);
        const Brasswick::Engine::Ray& ray = impulses[0]->GetRay();
        EXPECT_NEAR(glm::length(ray.origin - origin), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(ray.direction - glm::normalize(point - origin)), 0.0f, 1e-4f);
    }
}

// What is tested: a hit task given no hit info, or a hit on nothing.
// Actions: run each such task, then a step after it in the same caller.
// Expected: one error quoting the task's text, no action at all, and the caller goes on.
TEST_F(HitTaskTest, AHitWithoutHitInfoOrTargetAppliesNothing)
{
    struct Row {
        const char* name;
        std::shared_ptr<SampleHit> hit;
    };
    const int health = warrior->GetLife()->Get(TYPE::HEALTH);
    for (const Row& row : {Row{"no hit info", nullptr}, Row{"no target", Hit(drudge, nullptr, 5)}}) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        StandInCalls::Clear();
        auto task = Task(drudge, row.hit, nullptr);

        ASSERT_TRUE(RunRecorded(task)) << "the caller resumes";

        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {task->ToString()}), 1);
        EXPECT_EQ(StandInCalls::Notes(), std::vector<std::string>{});
        EXPECT_EQ(warrior->GetLife()->Get(TYPE::HEALTH), health);
    }
}

// What is tested: a full ragdoll when the dungeon registry names no ragdoll settings.
// Actions: the registry's settings removed; a lethal hit on the warrior dressed with bodies.
// Expected: one error naming DungeonLibrary.ragdollConfig; the models are pushed with the
// base strength 27.
TEST_F(HitTaskTest, WithoutRagdollSettingsRagdollsArePushedWithTheBaseStrength)
{
    library->ragdollConfig = nullptr;
    Dress(*warrior, LOOK::BODIES);
    LogCapture log;

    ASSERT_TRUE(RunRecorded(Task(drudge, Lethal(drudge, warrior), nullptr)));

    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"DungeonLibrary.ragdollConfig"}), 1);
    const auto impulses = Of<StepNodeRenderer3DModelRagdollRayPush>();
    ASSERT_EQ(impulses.size(), 2u);
    for (const auto* impulse : impulses) EXPECT_FLOAT_EQ(impulse->GetStrength(), 27.0f);
    EXPECT_TRUE(Of<StepNodeRenderer3DModelRagdollRayExplosion>().empty());
}

} // namespace
} // namespace HitTaskTests

namespace HitTaskTests {
namespace {

// What is tested: closing an attack, by the skill's tags.
// Actions: the drudge's attack ends after a base attack, after a skill without that tag, and
// with no skill, each time with a prop destroyed during the attack.
// Expected: the base attack ticks the drudge's buffs first; then always the end mark and the
// reaction pass after an action, which disintegrates the prop for the player's side.
TEST_F(HitTaskTest, AnAttackEndsWithItsMarkAndTheReactionPass)
{
    struct Row {
        const char* name;
        const char* skill;
        std::vector<std::string> expected;
    };
    Entities::NodeVexilProps* wreck = RoomObjects::Prop(*scene, "Wreck");
    const std::vector<std::string> end{"ActionINodeAttackEnded Drudge", "payout Wreck"};
    std::vector<std::string> baseAttack{"ticked Drudge"};
    baseAttack.insert(baseAttack.end(), end.begin(), end.end());
    const std::vector<Row> rows{
        {"base attack", "Sample Strike", baseAttack},
        {"other skill", "Sample Shot", end},
        {"no skill", nullptr, end},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Data::ISkill* skill = row.skill ? Give(*drudge, row.skill) : nullptr;
        Blackbox::GameEffects::GameEffectBattleDestroyedVexilPropsAdd(wreck).Apply();
        const auto probe = SupportTests::TickProbe::Hold(*drudge, Data::Buff::DECREASE_BEHAVIOUR::BASE_ATTACK);
        StandInCalls::Clear();

        TimelineRecorder recorder([](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) { NotePropRewardLabel(step); });
        ASSERT_TRUE(recorder.Run(*app, std::make_shared<UnitTurn::Tasks::TaskINodeSkillableAttackEnded>(drudge, skill), 300));
        drudge->GetBuffs().Remove(probe);

        EXPECT_EQ(Notes({"ticked", "ActionINodeAttackEnded", "payout"}), row.expected);
    }
}

} // namespace
} // namespace HitTaskTests
