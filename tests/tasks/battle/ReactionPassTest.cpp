#include "tasks/LifeTaskFixture.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/VexilSepulchanShield.h"
#include "entities/VexilSepulchanShieldDataBase.h"
#include "entities/NodeVexilProps.h"
#include "gameeffects/GameEffectBattleDestroyedVexilPropsAdd.h"
#include "helpers/NodeName.h"
#include "helpers/Search.h"
#include "saves/UniqueId.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"
#include "blackbox/StepCameraCenter.h"
#include "support/PropRewardLabels.h"
#include "support/ReactionHookBuff.h"
#include "support/RoomObjects.h"
#include "support/TimelineRecorder.h"
#include "tasks/battle/BattleManager.h"
#include "support/TaskRunNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LifeTaskTests {
namespace {

using Battle::Tasks::TaskBattleGlobalRefresh;
using STATE = TaskBattleGlobalRefresh::STATE;
using ATTACK = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;

std::string Name(Entities::INode* node) { return node ? Cindral::Config::NodeName::Of(node) : std::string("none"); }

// The objectives panel redraws queued so far, each noted "objectives refreshed" once, when first
// seen: by a hook before it notes itself, and on every frame of a pass.
std::vector<std::shared_ptr<Blackbox::Steps::IStep>> objectivesSeen;

void NoteObjective(const std::shared_ptr<Blackbox::Steps::IStep>& step)
{
    NotePropRewardLabel(step);
    if (!std::dynamic_pointer_cast<Timelines::StepUIObjectivesRefreshBattle>(step)) return;
    if (std::find(objectivesSeen.begin(), objectivesSeen.end(), step) != objectivesSeen.end()) return;
    objectivesSeen.push_back(step);
    StandInCalls::Note("objectives refreshed");
}

void NoteObjectivesQueued()
{
    for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
        for (const auto& subLayer : layer->GetSubLayers()) {
            for (const auto& step : subLayer->GetSteps()) NoteObjective(step);
        }
    }
}

const std::vector<std::string> kRecorded{"hook", "TaskRaggantBleedingTargetRefresh", "TaskSepulchanShieldBerserk",
                                         "objectives refreshed",
                                         "payout", "TaskSkillLord",
                                         "TaskOrrivaxUpdateBattlefield", "TaskINodeDestroyableRevive"};

// The skill-task battle with a Raggant, the shield guard and the lords Sethnar and Tirzhel of
// the enemy's, every unit holding the hook buff.
class ReactionPassTest : public LifeTaskFixture {
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

protected:
    void SetUp() override
    {
        LifeTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        raggant = Enemy<Entities::VexilRaggant, Entities::VexilRaggantDataBase>("Vexil Raggant", "Raggant");
        guard = Enemy<Entities::VexilSepulchanShield, Entities::VexilSepulchanShieldDataBase>("VexilSepulchanShield_Default",
                                                                                              "Guard");
        sethnar = Enemy<Entities::VexilLordSethnar, Entities::VexilLordSethnarDataBase>("VexilLordSethnar_Default", "Sethnar");
        tirzhel = Enemy<Entities::VexilLordTirzhel, Entities::VexilLordTirzhelDataBase>("VexilLordTirzhel_Default", "Tirzhel");
        ASSERT_TRUE(raggant && guard && sethnar && tirzhel);
        for (Entities::INodeBuffable* unit : std::vector<Entities::INodeBuffable*>{
                 commander, drudge, warrior, dynamic_cast<Entities::INodeBuffable*>(raggant),
                 dynamic_cast<Entities::INodeBuffable*>(guard), dynamic_cast<Entities::INodeBuffable*>(sethnar)}) {
            ASSERT_NE(unit->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
        }
        SupportTests::ReactionHookTask::onStart = NoteObjectivesQueued;
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        SupportTests::ReactionHookTask::onStart = nullptr;
        SupportTests::ReactionHookTask::afterHit = nullptr;
        LifeTaskFixture::TearDown();
    }

    template <class E, class D>
    Entities::INodeDestroyable* Enemy(const char* definition, const char* name)
    {
        const int index = spawned++;
        auto data = content.Named<D>(definition);
        EXPECT_NE(data, nullptr) << definition;
        if (!data) return nullptr;
        return dynamic_cast<Entities::INodeDestroyable*>(
            units.Spawn<E>(*app, data, name, grid->GetNode(1 + index % 8, 6 + index / 8), vexil));
    }

    std::vector<std::string> Pass(std::shared_ptr<TaskBattleGlobalRefresh> pass)
    {
        StandInCalls::Clear();
        objectivesSeen.clear();
        TimelineRecorder recorder([](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) { NoteObjective(step); });
        EXPECT_TRUE(recorder.Run(*app, std::move(pass), 300));
        return Notes(kRecorded);
    }
    static std::shared_ptr<TaskBattleGlobalRefresh> Hit(Entities::INodeSkillable* source, Entities::INodeDestroyable* target,
                                                        ATTACK attack = ATTACK::NORMAL)
    {
        auto pass = std::make_shared<TaskBattleGlobalRefresh>();
        pass->SetHit(source, target, std::make_shared<KindHit>(source, target, attack));
        return pass;
    }
    // The side's mark for the Raggants, kept by the unit's identity; none with null.
    void Mark(Entities::INodeControllable* marked)
    {
        auto* record = Side(cindral)->GetNodePlayerData().get();
        if (!marked) {
            record->RaggantsTarget(nullptr);
            return;
        }
        Brasswick::Engine::GameObject* object = marked->Get()->GetGameObject();
        auto* identity = object->GetComponent<Cindral::Saves::UniqueId>();
        if (!identity) identity = object->AddComponent<Cindral::Saves::UniqueId>();
        Cindral::Config::Search::Nodes.Remove(marked->Get());
        identity->OverrideGuid(Brasswick::Engine::Guid::New());
        Cindral::Config::Search::Nodes.Add(marked->Get());
        record->RaggantsTarget(dynamic_cast<Entities::INodeBuffable*>(marked));
        ASSERT_NE(record->RaggantsTarget(), nullptr);
    }

    Entities::INodeDestroyable* raggant = nullptr;
    Entities::INodeDestroyable* guard = nullptr;
    Entities::INodeDestroyable* sethnar = nullptr;
    Entities::INodeDestroyable* tirzhel = nullptr;
};

const std::vector<std::string> kObjectives{"objectives refreshed"};

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What is tested: a hit's reactions, by attack kind and target.
// Actions: the drudge hits the guard, the warrior or Sethnar. Expected: the target's hit buffs
// learn the source; only a normal attack moves the bleeding mark; a shield guard's berserk
// comes before the objectives and the life buffs; Sethnar remembers being hit.
TEST_F(ReactionPassTest, HitRunsTheTargetsReactionsInOrder)
{
    struct Row {
        const char* name;
        ATTACK attack;
        bool onGuard;
    };
    for (const Row& row : {Row{"normal on the guard", ATTACK::NORMAL, true}, Row{"opportunity", ATTACK::OPPORTUNITY, false},
                           Row{"counter", ATTACK::COUNTER_ATTACK, true}, Row{"special", ATTACK::SPECIAL, false},
                           Row{"normal", ATTACK::NORMAL, false}}) {
        SCOPED_TRACE(row.name);
        Entities::INodeDestroyable* target = row.onGuard ? guard : warrior;
        const std::string name = Name(target);
        std::vector<std::string> expected{"hook hit " + name + " Drudge"};
        if (row.attack == ATTACK::NORMAL) expected.push_back("TaskRaggantBleedingTargetRefresh Drudge " + name + " false");
        if (row.onGuard) expected.push_back("TaskSepulchanShieldBerserk Guard");
        expected.insert(expected.end(), kObjectives.begin(), kObjectives.end());
        expected.push_back("hook life " + name);
        EXPECT_EQ(Pass(Hit(drudge, target, row.attack)), expected);
        // The refresh redraws the panel once the timeline plays.
        ASSERT_EQ(objectivesSeen.size(), 1u);
        EXPECT_TRUE(objectivesSeen.front()->IsCompleted());
    }

    auto* record = dynamic_cast<Entities::NodeVexilLordSethnarData*>(sethnar->Data().get());
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->hasBeenHit);
    Pass(Hit(drudge, sethnar, ATTACK::COUNTER_ATTACK));
    EXPECT_TRUE(record->hasBeenHit);
}

// What is tested: a kill's reactions, and the Raggants counted by Tirzhel.
// Actions: the drudge kills the Raggant twice over, then the warrior; then Tirzhel is gone and
// another pass for the Raggant runs. Expected: death buffs, the mark's refresh without source,
// the killer's kill buffs with the dead unit, then the life refresh; the Raggant counts once,
// and only while the lord stands.
TEST_F(ReactionPassTest, KillRunsDeathThenKillerReactions)
{
    auto kill = [&](Entities::INodeDestroyable* dead) {
        auto pass = std::make_shared<TaskBattleGlobalRefresh>();
        pass->SetKill(drudge, dead);
        return Pass(pass);
    };
    const std::string dead = Name(warrior);
    EXPECT_EQ(kill(warrior), Join({{"hook die " + dead,
                                    "TaskRaggantBleedingTargetRefresh none " + dead + " false", "hook kill Drudge " + dead},
                                   kObjectives,
                                   {"hook life " + dead}}));

    auto* record = dynamic_cast<Entities::NodeVexilLordTirzhelData*>(tirzhel->Data().get());
    ASSERT_NE(record, nullptr);
    kill(raggant);
    kill(raggant);
    EXPECT_EQ(record->nbDeadRaggant, 1);

    // A second Raggant while Tirzhel is out of the battle.
    auto* other = Enemy<Entities::VexilRaggant, Entities::VexilRaggantDataBase>("Vexil Raggant", "Raggant 2");
    ASSERT_NE(other, nullptr);
    tirzhel->GetLife()->Set(TYPE::HEALTH, 0);
    kill(other);
    EXPECT_EQ(record->nbDeadRaggant, 1);
}

// What is tested: repair, revival, spawn and turn-begin passes.
// Actions: each pass on the warrior or the guard, with and without the side's mark on Aldren.
// Expected: the sequences below; a spawn of nothing only refreshes the objectives; a turn
// begin does nothing.
TEST_F(ReactionPassTest, OtherStatesRunTheirSequences)
{
    const std::string w = Name(warrior);
    const std::string g = Name(guard);
    using Make = std::function<std::shared_ptr<TaskBattleGlobalRefresh>()>;
    auto make = [](std::function<void(TaskBattleGlobalRefresh&)> set, STATE state = STATE::HIT) -> Make {
        return [set, state] {
            auto pass = std::make_shared<TaskBattleGlobalRefresh>(state);
            set(*pass);
            return pass;
        };
    };
    struct Row {
        const char* name;
        bool marked;
        Make pass;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows{
        {"repair", true, make([&](auto& pass) { pass.SetRepair(guard); }),
         Join({{"TaskSepulchanShieldBerserk Guard"}, kObjectives, {"hook life " + g}})},
        {"revive unmarked", false, make([&](auto& pass) { pass.SetRevive(warrior); }),
         Join({kObjectives, {"hook life " + w}})},
        {"revive marked", true, make([&](auto& pass) { pass.SetRevive(warrior); }),
         Join({kObjectives, {"hook life " + w, "TaskRaggantBleedingTargetRefresh Aldren " + w + " true"}})},
        {"spawn unmarked", false, make([&](auto& pass) { pass.SetSpawn({warrior, guard}); }, STATE::SPAWN),
         Join({{"hook spawn " + w, "hook spawn " + g}, kObjectives})},
        {"spawn marked", true, make([&](auto& pass) { pass.SetSpawn({warrior, guard}); }, STATE::SPAWN),
         Join({{"TaskRaggantBleedingTargetRefresh Aldren " + w + " true", "hook spawn " + w,
                "TaskRaggantBleedingTargetRefresh Aldren " + g + " true", "hook spawn " + g},
               kObjectives})},
        {"spawn of nothing", true, make([](auto& pass) { pass.SetSpawn({}); }, STATE::SPAWN),
         kObjectives},
        {"turn begin", true, make([](auto&) {}, STATE::TURN_BEGIN), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mark(row.marked ? commander : nullptr);
        EXPECT_EQ(Pass(row.pass()), row.expected);
    }
}

// What is tested: a pass run from inside another keeps the outer pass's units.
// Actions: the guard's hit buff makes the drudge hit the warrior in a pass of its own. Expected:
// the inner pass runs on the warrior; the outer pass's bleeding refresh, berserk and life buffs
// still act on the guard.
TEST_F(ReactionPassTest, NestedPassLeavesTheOuterPayload)
{
    SupportTests::ReactionHookTask::afterHit = [&](Entities::INodeBuffable* node) -> std::shared_ptr<Blackbox::Tasks::ITask> {
        if (node != dynamic_cast<Entities::INodeBuffable*>(guard)) return nullptr;
        return Hit(drudge, warrior, ATTACK::SPECIAL);
    };
    const std::string w = Name(warrior);
    const std::string g = Name(guard);
    EXPECT_EQ(Pass(Hit(drudge, guard)),
              Join({{"hook hit " + g + " Drudge", "hook hit " + w + " Drudge"},
                    kObjectives,
                    {"hook life " + w, "TaskRaggantBleedingTargetRefresh Drudge " + g + " false", "TaskSepulchanShieldBerserk Guard"},
                    kObjectives,
                    {"hook life " + g}}));
}

// What is tested: the after-action sequence without the instant reanimation.
// Actions: an after-action pass with no destroyed props and two Raggants counted by Tirzhel;
// again with Tirzhel dead. Expected: no disintegration, the lords' rules for the lord present
// (Tirzhel's heal spends the count on its maximum; no Ashbarad, no star-god), nothing else; a
// dead lord heals from nothing and keeps its count.
TEST_F(ReactionPassTest, AfterActionRunsTheBossRulesPresent)
{
    auto* record = dynamic_cast<Entities::NodeVexilLordTirzhelData*>(tirzhel->Data().get());
    const auto* definition = content.Named<Entities::VexilLordTirzhelDataBase>("VexilLordTirzhel_Default").get();
    ASSERT_TRUE(record && definition);
    const int max = tirzhel->GetLife()->GetMax(TYPE::HEALTH);
    record->nbDeadRaggant = 2;
    EXPECT_EQ(Pass(std::make_shared<TaskBattleGlobalRefresh>(STATE::AFTER_ACTION)), (std::vector<std::string>{}));
    EXPECT_EQ(record->nbDeadRaggant, 0);
    EXPECT_EQ(tirzhel->GetLife()->GetMax(TYPE::HEALTH), max + 2 * definition->hpRestoredPerRaggant);
    tirzhel->GetLife()->Set(TYPE::HEALTH, 0);
    record->nbDeadRaggant = 2;
    EXPECT_EQ(Pass(std::make_shared<TaskBattleGlobalRefresh>(STATE::AFTER_ACTION)), (std::vector<std::string>{}));
    EXPECT_EQ(record->nbDeadRaggant, 2);
    EXPECT_EQ(tirzhel->GetLife()->Get(TYPE::HEALTH), 0);
}

// What is tested: the destroyed props at the end of an attack.
// Actions: two props are listed as destroyed; an after-action pass runs, then another.
// Expected: each disintegrates once, in the list's order, with the player's side as the source,
// before the lords' rules; the list is then empty, so the second pass disintegrates nothing.
TEST_F(ReactionPassTest, AfterActionDisintegratesTheDestroyedPropsOnceThenClearsThem)
{
    Entities::NodeVexilProps* first = RoomObjects::Prop(*scene, "Prop A");
    Entities::NodeVexilProps* second = RoomObjects::Prop(*scene, "Prop B");
    for (Entities::NodeVexilProps* prop : {first, second}) {
        Cindral::Dungeon::Blackbox::GameEffects::GameEffectBattleDestroyedVexilPropsAdd(prop).Apply();
    }
    std::vector<std::string> expected;
    for (Entities::NodeVexilProps* prop : Battle::BattleManager::GetDestroyedVexilProps()) {
        expected.push_back("payout " + Name(prop));
    }
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(Pass(std::make_shared<TaskBattleGlobalRefresh>(STATE::AFTER_ACTION)), expected);
    EXPECT_TRUE(Battle::BattleManager::GetDestroyedVexilProps().empty());
    EXPECT_EQ(Pass(std::make_shared<TaskBattleGlobalRefresh>(STATE::AFTER_ACTION)), (std::vector<std::string>{}));
}

// What is tested: the instant reanimation at the end of an attack, by the enemy side's buff.
// Actions: the Risen lies dead; an after-action pass runs with each revival buff, or none.
// Expected: only the instant one revives it, after a camera move (tolerance 2, at least 0.8 s)
// and the white reanimation text for 3 s; the others move no camera and revive nothing.
TEST_F(ReactionPassTest, InstantReanimationRevivesTheDeadEnemies)
{
    struct Row {
        const char* buff;
        bool revives;
    };
    for (const Row& row : {Row{"BuffPlayerVexilReviveAccelerated_Surge", true}, Row{"BuffPlayerVexilReviveAccelerated_Quickening", false},
                           Row{"BuffPlayerVexilReviveAccelerated_Rush", false}, Row{nullptr, false}}) {
        SCOPED_TRACE(row.buff ? row.buff : "no buff");
        auto* dead = SpawnRisen(true, std::string("Risen ") + (row.buff ? row.buff : "none"));
        dead->GetLife()->Set(TYPE::HEALTH, 0);
        // The revival's own pass runs the unit's life reactions.
        ASSERT_NE(dead->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
        Data::BuffContainer& sideBuffs = Side(vexil)->GetBuffs();
        std::shared_ptr<Data::Buff> held;
        if (row.buff) {
            held = sideBuffs.Add(std::dynamic_pointer_cast<Data::Buff>(content.registry.FindByName("BuffPlayerVexilReviveAccelerated", row.buff)));
            ASSERT_NE(held, nullptr);
        }
        std::vector<std::shared_ptr<Blackbox::Steps::StepCameraCenter>> cameras;
        std::vector<std::shared_ptr<Timelines::StepHUDINodeTextInfoShow>> texts;
        TimelineRecorder recorder([&](const TimelineRecorder::Step& step, auto) {
            if (auto camera = std::dynamic_pointer_cast<Blackbox::Steps::StepCameraCenter>(step)) cameras.push_back(camera);
            if (auto text = std::dynamic_pointer_cast<Timelines::StepHUDINodeTextInfoShow>(step)) {
                if (text->GetLine1() == "Reanimation protocol") texts.push_back(text);
            }
        });
        StandInCalls::Clear();
        ASSERT_TRUE(recorder.Run(*app, std::make_shared<TaskBattleGlobalRefresh>(STATE::AFTER_ACTION), 400));
        const auto revived = Notes({"hook life"});
        if (row.revives) {
            EXPECT_EQ(revived, (std::vector<std::string>{"hook life " + Name(dead)}));
            ASSERT_EQ(cameras.size(), 1u);
            EXPECT_FLOAT_EQ(cameras[0]->GetTolerance(), 2.0f);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_FLOAT_EQ(texts[0]->GetColor1().r, 1.0f);
            EXPECT_FLOAT_EQ(texts[0]->GetColor1().g, 1.0f);
            EXPECT_FLOAT_EQ(texts[0]->GetColor1().b, 1.0f);
            EXPECT_GE(dead->GetLife()->Get(TYPE::HEALTH), 1);
        } else {
            EXPECT_TRUE(revived.empty());
            EXPECT_TRUE(cameras.empty());
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(dead->GetLife()->Get(TYPE::HEALTH), 0);
            // Out of the next rows' way.
            dead->GetLife()->Set(TYPE::HEALTH, 1);
        }
        if (held) sideBuffs.Remove(held);
    }
}

} // namespace
} // namespace LifeTaskTests
