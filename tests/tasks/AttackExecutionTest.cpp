#include "tasks/AttackExecutionFixture.h"
#include "support/RoomObjects.h"
#include "support/TickProbe.h"
#include "support/ShippedScene.h"

#include "data/SkillData.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "gameeffects/GameEffectBattleDestroyedVexilPropsAdd.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "helpers/Search.h"
#include "platform/render/Ray.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace AttackExecutionTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using AttackExecutionTest = AttackExecutionFixture;

// The notes of the tasks, actions and events an attack runs (the steps it queues are read from
// the recorded timeline); a target's counter-attack shows as the study it answers with.
std::vector<std::string> AttackNotes()
{
    return StandInNotes::Notes({"On", "ticked", "StartAttack", "Striking", "TriggerAttack", "Action",
                                "TutorialPopup", "CounterStudy", "AfterCounterAttack",
                                "payout"});
}

// What is tested: one whole attack runs its steps in their order around the strike.
// Actions: the drudge strikes the warrior, guarded by a bodyguard that answers with its study,
// the drudge holding two attack-trigger buffs, with the tutorials open; the strike leaves the
// bodyguard unscanned.
// Expected: events, swap and turn, before-attack buff on, strike, triggers newest first, buff off,
// payment, the unscanned tutorial, clean steps (targets then owner), counter-attack, after-counter, end,
// then the reaction pass after an action disintegrating a prop destroyed during the attack.
TEST_F(AttackExecutionTest, OneAttackRunsItsStepsInOrder)
{
    auto* guard = Bodyguard("Helmrik", 6, 4);
    ASSERT_NE(guard, nullptr);
    AnswersWithStudy(*guard);
    Grids::GridNode* warriorCell = warrior->GetGridNode();
    auto first = std::make_shared<TriggerBuff>();
    first->name = "Trigger_First";
    auto second = std::make_shared<TriggerBuff>();
    second->name = "Trigger_Second";
    drudge->GetBuffs().Add(first);
    drudge->GetBuffs().Add(second);
    SupportTests::TickProbe::Hold(*drudge, Data::Buff::DECREASE_BEHAVIOUR::BASE_ATTACK);
    EventListener listener;
    Blackbox::GameEffects::GameEffectBattleDestroyedVexilPropsAdd(RoomObjects::Prop(*scene, "Wreck")).Apply();
    auto attack = MakeAttack(drudge, strike, {warrior});
    attack->strike = [this](StubAttack&) -> Brasswick::Engine::Routine {
        StandInCalls::Note(std::string("Striking ") + (drudge->GetBuffs().Has(content.Named<Data::Buff>("Buff_Fervour"))
                                                           ? "with the fervour"
                                                           : "without the fervour"));
        co_return;
    };

    ASSERT_TRUE(RunRecorded(attack));

    EXPECT_THAT(AttackNotes(),
                ElementsAre("OnVessant Drudge Warrior NONE",
                            "OnAttack Drudge Helmrik NONE", "StartAttack Helmrik", "Striking with the fervour",
                            "TriggerAttack Drudge Trigger_Second", "TriggerAttack Drudge Trigger_First",
                            "TutorialPopup Story/TutoBattleDamageUnknown",
                            Answer("Helmrik"), "AfterCounterAttack",
                            "ticked Drudge", "ActionINodeAttackEnded Drudge",
                            "payout Wreck"));
    EXPECT_THAT(Recorded({"StepHUDINodeTextInfoShow Helmrik", "StepINodeLookAt", "StepUITurnEntitiesRefresh", "StepNodeCleanTriggerEvents"}),
                ElementsAre("StepUITurnEntitiesRefresh", "StepHUDINodeTextInfoShow Helmrik 1.5 Interpose",
                            "StepINodeLookAt Helmrik 360 InSine", "StepUITurnEntitiesRefresh", "StepNodeCleanTriggerEvents Helmrik",
                            "StepNodeCleanTriggerEvents Drudge", "StepUITurnEntitiesRefresh"))
        << "the answer's own payment refreshes the turn order last";
    EXPECT_EQ(guard->GetGridNode(), warriorCell) << "the bodyguard took the warrior's place";
    ASSERT_EQ(attack->GetTargetInfos().size(), 1u);
    EXPECT_EQ(attack->GetDefaultTargetInfo(), attack->GetTargetInfos().front());
    EXPECT_EQ(attack->GetDefaultTargetInfo()->GetTarget(), static_cast<Entities::INodeDestroyable*>(guard));
    // The payment: one use counted, one point spent and the spend shown.
    EXPECT_EQ(strike->GetData()->nbUseInTurn, 1);
    EXPECT_EQ(strike->GetData()->nbUseInFight, 1);
    EXPECT_EQ(drudge->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, 4);
    EXPECT_THAT(Recorded({"StepUICognitionPointsSpend"}), ElementsAre("StepUICognitionPointsSpend Player_Cindral side 1"));
    EXPECT_TRUE(campaign->dataStarhold->story->tutoBattleDamageUnknown->isEnded);
    EXPECT_FALSE(drudge->GetBuffs().Has(content.Named<Data::Buff>("Buff_Fervour"))) << "the before-attack buff comes off";
}

// What is tested: an attack that may not be made does nothing at all.
// Actions: run an attack without targets, then one whose owner is dead, both with a listener.
// Expected: no note of any kind, no use counted, no point spent.
TEST_F(AttackExecutionTest, AnAttackWithoutTargetsOrWithADeadOwnerDoesNothing)
{
    EventListener listener;
    auto empty = MakeAttack(drudge, strike, {});
    EXPECT_FALSE(empty->CanExecute());
    ASSERT_TRUE(RunRecorded(empty));
    Kill(*drudge);
    auto dead = MakeAttack(drudge, strike, {warrior});
    EXPECT_FALSE(dead->CanExecute());
    ASSERT_TRUE(RunRecorded(dead));

    EXPECT_THAT(AttackNotes(), ElementsAre());
    EXPECT_THAT(Recorded({""}), ElementsAre());
    EXPECT_EQ(strike->GetData()->nbUseInTurn, 0);
    EXPECT_EQ(drudge->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, 5);
}

// What is tested: an owner that dies during its own attack skips what follows the counter-attacks.
// Actions: the drudge strikes the warrior; its strike kills the drudge itself.
// Expected: payment still runs; the warrior does not answer a dead attacker; no after-counter
// routine, no attack end.
TEST_F(AttackExecutionTest, AnOwnerDyingDuringTheAttackSkipsItsEnd)
{
    AnswersWithStudy(*warrior);
    auto attack = MakeAttack(drudge, strike, {warrior});
    attack->strike = [this](StubAttack&) -> Brasswick::Engine::Routine {
        Kill(*drudge);
        co_return;
    };
    ASSERT_TRUE(RunRecorded(attack));

    const auto notes = AttackNotes();
    EXPECT_THAT(Answers(), ElementsAre()) << "no answer to a dead attacker";
    EXPECT_THAT(notes, ::testing::Not(::testing::Contains("AfterCounterAttack")));
    EXPECT_THAT(notes, ::testing::Not(::testing::Contains(::testing::StartsWith("ActionINodeAttackEnded"))));
    EXPECT_EQ(strike->GetData()->nbUseInTurn, 1);
}

// What is tested: subscribers of the static events that stop listening are no longer called.
// Actions: a listener subscribes, hears one attack and is destroyed; a second attack runs.
// Expected: both events heard once, for the first attack only; no subscription left behind.
TEST_F(AttackExecutionTest, StaticEventsForgetSubscribersThatStopListening)
{
    const std::size_t attackBefore = Attack::OnAttack.Count();
    const std::size_t vessantBefore = Attack::OnVessant.Count();
    {
        EventListener listener;
        ASSERT_TRUE(RunRecorded(MakeAttack(drudge, strike, {warrior})));
    }
    EXPECT_EQ(Attack::OnAttack.Count(), attackBefore);
    EXPECT_EQ(Attack::OnVessant.Count(), vessantBefore);
    ASSERT_TRUE(RunRecorded(MakeAttack(drudge, strike, {warrior})));
    EXPECT_THAT(StandInNotes::Notes({"On"}), ElementsAre("OnVessant Drudge Warrior NONE", "OnAttack Drudge Warrior NONE"));
}

// The targets' names in list order.
std::vector<std::string> TargetNames(const Attack& attack)
{
    std::vector<std::string> names;
    for (const auto& info : attack.GetTargetInfos()) names.push_back(NameOf(info->GetTarget()));
    return names;
}

// What is tested: who the bodyguard steps in for, and where its target info goes.
// Actions: the drudge attacks each row's targets, the bodyguard active or not, by the row's kind.
// Expected: the swaps made, the targets in list order, the default target, and the new info's
// source and rule for each swap.
TEST_F(AttackExecutionTest, TheBodyguardStepsInForTheFirstEnemyTargetOnly)
{
    auto* guard = Bodyguard("Helmrik", 6, 4);
    ASSERT_NE(guard, nullptr);
    auto* raider = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                       "Raider", grid->GetNode(8, 2), vexil);
    auto* ally = units.Spawn<Entities::Drudge>(*app, content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), "Ally",
                                               grid->GetNode(4, 4), cindral);
    ASSERT_TRUE(raider && ally);
    Entities::INodeDestroyable* const W = warrior;
    Entities::INodeDestroyable* const R = raider;
    Entities::INodeDestroyable* const H = guard;
    Entities::INodeDestroyable* const A = ally;
    struct Row {
        const char* what;
        std::vector<Entities::INodeDestroyable*> targets;
        TASK_ATTACK_TYPE type;
        bool guardActive;
        std::vector<std::string> swaps;
        std::vector<std::string> list;
        std::string defaultTarget;
    };
    const std::vector<Row> rows{
        {"no active bodyguard", {W}, TASK_ATTACK_TYPE::NORMAL, false, {}, {"Warrior"}, "Warrior"},
        {"one bodyguard, two enemy targets: the first", {W, R}, TASK_ATTACK_TYPE::NORMAL, true,
         {"StepHUDINodeTextInfoShow Helmrik 1.5 Interpose"}, {"Helmrik", "Raider"}, "Helmrik"},
        {"a targeted bodyguard never swaps", {W, H}, TASK_ATTACK_TYPE::NORMAL, true, {}, {"Warrior", "Helmrik"}, "Warrior"},
        {"a player's unit is not guarded; the guarded target goes last", {A, W}, TASK_ATTACK_TYPE::NORMAL, true,
         {"StepHUDINodeTextInfoShow Helmrik 1.5 Interpose"}, {"Ally", "Helmrik"}, "Ally"},
        {"a counter-attack is not intercepted", {W}, TASK_ATTACK_TYPE::COUNTER_ATTACK, true, {}, {"Warrior"}, "Warrior"},
        {"an opportunity attack is not intercepted", {W}, TASK_ATTACK_TYPE::OPPORTUNITY, true, {}, {"Warrior"}, "Warrior"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ContentUnits::Place(*warrior, grid->GetNode(6, 2));
        ContentUnits::Place(*guard, grid->GetNode(6, 4));
        guard->Record().isActive = row.guardActive;
        auto attack = MakeAttack(drudge, strike, row.targets);
        attack->SetAttackType(row.type);
        StandInCalls::Clear();
        recorded.clear();

        ASSERT_TRUE(RunRecorded(attack));

        EXPECT_THAT(Recorded({"StepHUDINodeTextInfoShow Helmrik"}), ElementsAreArray(row.swaps)) << "the swap's text, once per swap";
        EXPECT_EQ(Recorded({"StepINodeLookAt Helmrik 360 InSine"}).size(), row.swaps.size());
        EXPECT_THAT(TargetNames(*attack), ElementsAreArray(row.list));
        EXPECT_EQ(NameOf(attack->GetDefaultTargetInfo()->GetTarget()), row.defaultTarget);
        for (const auto& info : attack->GetTargetInfos()) {
            if (info->GetTarget() != H || row.swaps.empty()) continue;
            EXPECT_EQ(info->Source(), static_cast<Entities::INodeSkillable*>(drudge));
            EXPECT_EQ(info->GetSkill(), strike) << "the attacking skill's default rule";
        }
        if (!row.swaps.empty()) {
            EXPECT_EQ(guard->GetGridNode(), grid->GetNode(6, 2)) << "in the warrior's place";
        }
    }
}

// What is tested: where the attack aims at the bodyguard that stepped in.
// Actions: the drudge attacks the guarded warrior, the bodyguard with its model's hit points,
// then with none left.
// Expected: the first hit point's offset from the bodyguard, which then faces the attacker; its
// node itself (zero offset) without hit points.
TEST_F(AttackExecutionTest, TheBodyguardIsAimedAtItsHitPointElseItsNode)
{
    auto* guard = Bodyguard("Helmrik", 6, 4);
    ASSERT_NE(guard, nullptr);
    auto aimedAt = [&]() {
        ContentUnits::Place(*warrior, grid->GetNode(6, 2));
        ContentUnits::Place(*guard, grid->GetNode(6, 4));
        auto attack = MakeAttack(drudge, strike, {warrior});
        EXPECT_TRUE(RunRecorded(attack));
        EXPECT_EQ(attack->GetDefaultTargetInfo()->GetTarget(), static_cast<Entities::INodeDestroyable*>(guard));
        return attack->GetDefaultTargetInfo()->targetRelativePoint;
    };
    const auto points = guard->GetHitPoints();
    ASSERT_GE(points.size(), 2u) << "the model's hit points";
    // Taken before: the turn to face the attacker plays after the aim is set.
    const glm::vec3 expected = points.front()->GetTransform().Position() - guard->GetPosition();
    const glm::vec3 first = aimedAt();
    EXPECT_GT(glm::length(expected), 0.1f);
    EXPECT_NEAR(first.x, expected.x, 1e-4f);
    EXPECT_NEAR(first.y, expected.y, 1e-4f);
    EXPECT_NEAR(first.z, expected.z, 1e-4f);
    // And it has turned to face its attacker, level.
    const glm::vec3 facing = guard->GetGameObject()->GetTransform().TransformDirection({0.0f, 0.0f, 1.0f});
    glm::vec3 toAttacker = drudge->GetCenterPosition() - guard->GetPosition();
    toAttacker.y = 0.0f;
    EXPECT_GT(glm::dot(facing, glm::normalize(toAttacker)), 0.999f);

    // Renamed, the points are no hit points any more.
    for (auto* point : points) point->SetName("Spent");
    guard->GetNodeRenderer()->RefreshPoints();
    ASSERT_TRUE(guard->GetHitPoints().empty());
    const glm::vec3 none = aimedAt();
    EXPECT_FLOAT_EQ(none.x, 0.0f);
    EXPECT_FLOAT_EQ(none.y, 0.0f);
    EXPECT_FLOAT_EQ(none.z, 0.0f);
}

// What is tested: which battle tutorials an attack shows, from its target before and after.
// Actions: each row sets the target up, attacks it once with a strike that may scan, knock out
// or kill it for good (leaving the registry), with the tutorials open unless the row says not.
// Expected: exactly the row's popups, in the designed order.
TEST_F(AttackExecutionTest, TheAttackTutorialsFollowWhatTheAttackRevealedOrKilled)
{
    enum class Strike { NOTHING, SCAN, KNOCK_OUT, KILL };
    struct Row {
        const char* what;
        bool onDrudge;
        bool scanned;
        bool revivable;
        bool deadBefore;
        Strike strikeDoes;
        bool campaign;
        std::vector<std::string> popups;
    };
    const std::string popup = "TutorialPopup Story/";
    const std::vector<Row> rows{
        {"an unscanned enemy", false, false, false, false, Strike::NOTHING, true, {popup + "TutoBattleDamageUnknown"}},
        {"an enemy scanned by the attack", false, false, false, false, Strike::SCAN, true,
         {popup + "TutoBattleVexilRevealLife"}},
        {"a scanned enemy that survives", false, true, false, false, Strike::NOTHING, true, {}},
        {"a revivable enemy knocked out", false, true, true, false, Strike::KNOCK_OUT, true,
         {popup + "TutoBattleKillReanimate"}},
        {"a revivable enemy killed for good", false, true, true, false, Strike::KILL, true,
         {popup + "TutoBattleKillCritical"}},
        {"an enemy that cannot rise, killed", false, true, false, false, Strike::KNOCK_OUT, true, {}},
        {"an enemy already down", false, true, true, true, Strike::NOTHING, true, {popup + "TutoBattleDesintegrate"}},
        {"the drudge hit", true, false, false, false, Strike::NOTHING, true, {popup + "TutoBattleDrudgeHit"}},
        {"the drudge killed", true, false, false, false, Strike::KNOCK_OUT, true,
         {popup + "TutoBattleDrudgeHit", popup + "TutoBattleDrudgeDie"}},
        {"no campaign: nothing", false, false, false, false, Strike::NOTHING, false, {}},
    };
    Give(*warrior, "Test Guarded Strike");
    Data::ISkill* warriorStrike = warrior->GetSkills().GetAllSkills().back().get();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.campaign) {
            OpenCampaign();
        } else {
            Cindral::Saves::SaveManager::Unload();
        }
        warrior->GetLife()->hp = row.deadBefore ? 0 : 14;
        drudge->GetLife()->hp = 10;
        warrior->SetHasBeenInMainLumivell(row.scanned);
        warrior->Record().isRevivable = row.revivable;
        warrior->RefreshSearch();
        Entities::NodeControllable* target = row.onDrudge ? static_cast<Entities::NodeControllable*>(drudge) : warrior;
        Entities::NodeControllable* attacker = row.onDrudge ? static_cast<Entities::NodeControllable*>(warrior) : drudge;
        auto attack = MakeAttack(attacker, row.onDrudge ? warriorStrike : strike, {target});
        attack->strike = [&row, target](StubAttack&) -> Brasswick::Engine::Routine {
            if (row.strikeDoes == Strike::SCAN) target->SetHasBeenInMainLumivell(true);
            if (row.strikeDoes == Strike::KNOCK_OUT || row.strikeDoes == Strike::KILL) target->GetLife()->hp = 0;
            if (row.strikeDoes == Strike::KILL) Cindral::Config::Search::Nodes.Remove(target->Get());
            co_return;
        };
        StandInCalls::Clear();

        ASSERT_TRUE(RunRecorded(attack));

        EXPECT_THAT(StandInNotes::Notes({"TutorialPopup"}), ElementsAreArray(row.popups));
    }
}

// What is tested: a target destroyed by the attack is never read again.
// Actions: the drudge strikes a revivable, scanned warrior and the raider; the strike kills the
// warrior and destroys its object at once.
// Expected: the attack ends; the kill-for-good tutorial; the raider alone counter-attacks; the
// gone target's clean step cleans nothing.
TEST_F(AttackExecutionTest, ATargetDestroyedByTheAttackIsNotReadAgain)
{
    auto* raider = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                       "Raider", grid->GetNode(8, 2), vexil);
    ASSERT_NE(raider, nullptr);
    AnswersWithStudy(*warrior);
    AnswersWithStudy(*raider);
    warrior->SetHasBeenInMainLumivell(true);
    warrior->Record().isRevivable = true;
    auto attack = MakeAttack(drudge, strike, {warrior, raider});
    attack->strike = [this](StubAttack&) -> Brasswick::Engine::Routine {
        Kill(*warrior);
        Cindral::Config::Search::Nodes.Remove(warrior->Get());
        Brasswick::Engine::GameObject::DestroyImmediate(warrior->GetGameObject());
        co_return;
    };

    ASSERT_TRUE(RunRecorded(attack));

    EXPECT_THAT(StandInNotes::Notes({"TutorialPopup"}), ElementsAre("TutorialPopup Story/TutoBattleKillCritical"));
    EXPECT_THAT(Answers(), ElementsAre(Answer("Raider")));
    EXPECT_THAT(Recorded({"StepNodeCleanTriggerEvents"}),
                ElementsAre("StepNodeCleanTriggerEvents (none)", "StepNodeCleanTriggerEvents Raider",
                            "StepNodeCleanTriggerEvents Drudge"));
    warrior = nullptr;
}

// What is tested: counter-attacks after an attack, and the clean steps before them.
// Actions: the drudge attacks the warrior and the raider by each row's kind; the strike may kill
// the warrior.
// Expected: a counter-attack per living target in list order for a NORMAL attack only; the clean
// steps for every target, then the owner, in every row.
TEST_F(AttackExecutionTest, OnlyANormalAttackDrawsCounterAttacksFromLivingTargets)
{
    auto* raider = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                       "Raider", grid->GetNode(8, 2), vexil);
    ASSERT_NE(raider, nullptr);
    AnswersWithStudy(*warrior);
    AnswersWithStudy(*raider);
    struct Row {
        const char* what;
        TASK_ATTACK_TYPE type;
        bool killWarrior;
        std::vector<std::string> counters;
    };
    const std::vector<Row> rows{
        {"normal", TASK_ATTACK_TYPE::NORMAL, false, {Answer("Warrior"), Answer("Raider")}},
        {"normal, the warrior killed", TASK_ATTACK_TYPE::NORMAL, true, {Answer("Raider")}},
        {"opportunity", TASK_ATTACK_TYPE::OPPORTUNITY, false, {}},
        {"counter-attack", TASK_ATTACK_TYPE::COUNTER_ATTACK, false, {}},
        {"special", TASK_ATTACK_TYPE::SPECIAL, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        warrior->GetLife()->hp = 14;
        auto attack = MakeAttack(drudge, strike, {warrior, raider});
        attack->SetAttackType(row.type);
        attack->strike = [this, &row](StubAttack&) -> Brasswick::Engine::Routine {
            if (row.killWarrior) Kill(*warrior);
            co_return;
        };
        StandInCalls::Clear();
        recorded.clear();

        ASSERT_TRUE(RunRecorded(attack));

        EXPECT_THAT(Answers(), ElementsAreArray(row.counters));
        EXPECT_THAT(Recorded({"StepNodeCleanTriggerEvents"}),
                    ElementsAre("StepNodeCleanTriggerEvents Warrior", "StepNodeCleanTriggerEvents Raider",
                                "StepNodeCleanTriggerEvents Drudge"));
        EXPECT_THAT(StandInNotes::Notes({"ActionINodeAttackEnded"}), ElementsAre("ActionINodeAttackEnded Drudge"));
    }
}

// What is tested: the skill's target buffs go on one target and come off every target.
// Actions: the strike puts the target buffs on both targets (one on its own lane), then the
// attack's full removal runs; then the same with a skill without target buffs.
// Expected: one add per target, the removal per target then the before-attack buff's own removal,
// nothing left; nothing at all for the other skill.
TEST_F(AttackExecutionTest, TargetBuffsGoOnOneTargetAndComeOffEveryTarget)
{
    auto* raider = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                       "Raider", grid->GetNode(8, 2), vexil);
    ASSERT_NE(raider, nullptr);
    auto buffsAndRemoval = [&](Data::ISkill* skill) {
        // What the attacker and both targets hold, as "<unit>: <buff> ..." each.
        const auto held = [this, raider] {
            std::string text;
            for (Entities::INodeBuffable* unit : std::vector<Entities::INodeBuffable*>{drudge, warrior, raider}) {
                text += (text.empty() ? "" : "; ") + NameOf(dynamic_cast<Entities::INode*>(unit)) + ":";
                for (const auto& buff : unit->GetBuffs().GetList()) text += " " + buff->name;
            }
            return text;
        };
        auto attack = MakeAttack(drudge, skill, {warrior, raider});
        attack->strike = [this, raider, held](StubAttack& self) -> Brasswick::Engine::Routine {
            co_yield self.ApplyBuffs(warrior, LAYER::CHARACTER_3);
            co_yield self.ApplyBuffs(raider, std::nullopt);
            StandInCalls::Note("Held before the removal: " + held());
            co_yield self.RemoveBuffs();
            StandInCalls::Note("Held after the removal: " + held());
        };
        StandInCalls::Clear();
        EXPECT_TRUE(RunRecorded(attack));
        StandInCalls::Note("Held after the attack: " + held());
        return StandInNotes::Notes({"Held"});
    };
    const std::string sunder = "BuffArmorBreaker_Sunder";
    EXPECT_THAT(buffsAndRemoval(strike),
                ElementsAre("Held before the removal: Drudge: Buff_Fervour; Warrior: " + sunder + "; Raider: " + sunder,
                            "Held after the removal: Drudge: Buff_Fervour; Warrior:; Raider:",
                            "Held after the attack: Drudge:; Warrior:; Raider:"));

    EXPECT_THAT(buffsAndRemoval(Give(*drudge, "Sample Strike")),
                ElementsAre("Held before the removal: Drudge:; Warrior:; Raider:", "Held after the removal: Drudge:; Warrior:; Raider:",
                            "Held after the attack: Drudge:; Warrior:; Raider:"));
}

// What is tested: the obstacle a dodged shot strikes: walls and props stop it, units never do.
// Actions: rays along +x at chest height through a unit with a body collider towards the
// room's wall, with reaches past the wall, up to the unit only, and away from both.
// Expected: the wall (the nearest face) past the unit; nothing with only the unit in reach, or
// with nothing in the way.
TEST_F(AttackExecutionTest, ADodgedShotStrikesTheNearestWallNeverAUnit)
{
    auto sighted = std::make_shared<Entities::VexilWarriorDataBase>(*content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"));
    sighted->resourcesPrefabPath = "Entities/VexilWarriorSighted";
    auto* blocker = units.Spawn<Entities::VexilWarrior>(*app, sighted, "Blocker", grid->GetNode(10, 5), vexil);
    ASSERT_NE(blocker, nullptr);
    app->Tick();
    const glm::vec3 at = blocker->GetPosition();
    ASSERT_GT(at.x, 20.0f);
    ASSERT_LT(at.x, 33.0f) << "between the ray's origin and the wall";
    auto attack = MakeAttack(drudge, strike, {blocker});
    auto info = attack->GetDefaultTargetInfo();
    info->SetResearcher(strike->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo());
    const Brasswick::Engine::Ray ray{glm::vec3(at.x - 4.0f, 1.0f, at.z), glm::vec3(1.0f, 0.0f, 0.0f)};

    const auto wall = attack->CheckHit(*info, ray, 30.0f);
    ASSERT_TRUE(wall.has_value());
    ASSERT_NE(wall->Object(), nullptr);
    EXPECT_EQ(wall->Object()->Name(), "Wall");
    EXPECT_NEAR(wall->point.x, 34.0f, 1e-3f) << "the near face";

    EXPECT_FALSE(attack->CheckHit(*info, ray, 6.0f).has_value()) << "only the unit within reach";
    const Brasswick::Engine::Ray away{ray.origin, glm::vec3(-1.0f, 0.0f, 0.0f)};
    EXPECT_FALSE(attack->CheckHit(*info, away, 3.0f).has_value());
}

// What is tested: the shipped story library names the attack tutorials' dialogs, each with an
// English text.
// Actions: read the configuration scene's library fields over the content set.
// Expected: each field is the dialog of its name; its one message translates.
TEST(AttackTutorialDialogsTest, TheShippedLibraryNamesTheAttackTutorials)
{
    GameContent content;
    Entities::StoryLibrary story;
    story.LoadFields(Brasswick::Engine::FieldReader(ShippedComponentFields("Config", "StoryLibrary"), "Config.json"));
    Brasswick::Engine::LocalizationManager::Reset();
    ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
    for (const auto& [field, name] : AttackTutorials()) {
        SCOPED_TRACE(name);
        const auto& dialog = story.*field;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog, content.Named<Cindral::UI::StoryDialog>(std::string("StoryDialog_") + name));
        ASSERT_EQ(dialog->messages.size(), 1u);
        const std::string& term = dialog->messages.front().text;
        EXPECT_NE(Brasswick::Engine::LocalizationManager::Translate(term), term);
    }
    EXPECT_NE(Brasswick::Engine::LocalizationManager::Translate("Update1/HUD_Vessant"), "Update1/HUD_Vessant");
    Brasswick::Engine::LocalizationManager::Reset();
}

} // namespace
} // namespace AttackExecutionTests
