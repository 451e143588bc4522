#include "tasks/LifeTaskFixture.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepWait.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "data/BuffRaggantMovement.h"
#include "data/BuffSepulchanBerserk.h"
#include "entities/EntityConfig.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/VexilSepulchanShield.h"
#include "entities/VexilSepulchanShieldDataBase.h"
#include "helpers/NodeName.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/battle/TaskRaggantBleedingTargetRefresh.h"
#include "tasks/battle/TaskRaggantBleedingTargetRemove.h"
#include "tasks/battle/TaskSepulchanShieldBerserk.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"
#include "support/TaskRunNotes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace RaggantHuntTests {
using namespace LifeTaskTests;
namespace {

using Battle::Tasks::TaskBattleGlobalRefresh;
using Battle::Tasks::TaskRaggantBleedingTargetRefresh;
using Battle::Tasks::TaskRaggantBleedingTargetRemove;
using Battle::Tasks::TaskSepulchanShieldBerserk;
using ATTACK = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;
using TaskPtr = std::shared_ptr<Blackbox::Tasks::ITask>;

std::string Name(Entities::INode* node) { return node ? Cindral::Config::NodeName::Of(node) : std::string("none"); }

// Holds the timeline for a while, as a presentation still playing does.
class HoldTimeline : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(2.0f));
        co_return;
    }
};

// A main task, as a unit's turn is, that ends at once and stays the current one.
class TurnStandIn : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }
};

// The skill-task battle with two Raggants, a third one and the shield guard of the enemy's, a
// stranger of a neutral side, and every unit known by a saved identity (the side keeps its
// Raggant target by it).
class RaggantHuntAndBerserkTest : public LifeTaskFixture {
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

protected:
    void SetUp() override
    {
        LifeTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        config = Entities::EntityConfig::Current();
        ASSERT_NE(config, nullptr);
        ASSERT_TRUE(config->buffRaggantBleedingTarget && config->buffRaggantMovement && config->buffUpdateSepulchanSpearBerserk);
        neutral = content.Named<Entities::Player>("Player_Neutral");
        ASSERT_NE(neutral, nullptr);
        auto* side = scene->CreateGameObject("Neutral side")->AddComponent<Entities::NodePlayer>();
        side->GetNodePlayerData()->player = neutral;
        DungeonManager::players.push_back(side);

        auto raggants = content.Named<Entities::VexilRaggantDataBase>("Vexil Raggant");
        auto guards = content.Named<Entities::VexilSepulchanShieldDataBase>("VexilSepulchanShield_Default");
        ASSERT_TRUE(raggants && guards);
        raggantA = Place(units.Spawn<Entities::VexilRaggant>(*app, raggants, "Raggant A", grid->GetNode(1, 6), vexil));
        raggantB = Place(units.Spawn<Entities::VexilRaggant>(*app, raggants, "Raggant B", grid->GetNode(2, 6), vexil));
        raggantC = Place(units.Spawn<Entities::VexilRaggant>(*app, raggants, "Raggant C", grid->GetNode(3, 6), vexil));
        guard = dynamic_cast<Entities::NodeVexilSepulchanShield*>(
            Place(units.Spawn<Entities::VexilSepulchanShield>(*app, guards, "Guard", grid->GetNode(5, 6), vexil)));
        stranger = Place(units.Spawn<Entities::Drudge>(*app, content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), "Stranger",
                                                       grid->GetNode(7, 6), neutral));
        ASSERT_TRUE(raggantA && raggantB && raggantC && guard && stranger);
        for (Entities::INodeControllable* unit : std::vector<Entities::INodeControllable*>{commander, drudge, warrior}) Place(unit);
        StandInCalls::Clear();
    }

    // Gives the unit a saved identity of its own.
    template <class U>
    U* Place(U* unit)
    {
        if (!unit) return nullptr;
        Brasswick::Engine::GameObject* object = unit->Get()->GetGameObject();
        auto* identity = object->GetComponent<Cindral::Saves::UniqueId>();
        if (!identity) identity = object->AddComponent<Cindral::Saves::UniqueId>();
        Cindral::Config::Search::Nodes.Remove(unit->Get());
        identity->OverrideGuid(Brasswick::Engine::Guid::New());
        Cindral::Config::Search::Nodes.Add(unit->Get());
        all.push_back(dynamic_cast<Entities::INodeDestroyable*>(unit));
        return unit;
    }

    Entities::NodePlayerData& Record() { return *Side(cindral)->GetNodePlayerData(); }

    // No hunt, no rage, everyone at full health.
    void Calm()
    {
        for (Entities::INodeDestroyable* unit : all) {
            auto& buffs = dynamic_cast<Entities::INodeBuffable*>(unit)->GetBuffs();
            while (auto held = buffs.Get<Data::BuffRaggantBleedingTarget>()) buffs.Remove(held);
            while (auto held = buffs.Get<Data::BuffRaggantMovement>()) buffs.Remove(held);
            while (auto held = buffs.Get<Data::BuffSepulchanBerserk>()) buffs.Remove(held);
            unit->GetLife()->Set(TYPE::HEALTH, unit->GetLife()->GetMax(TYPE::HEALTH));
        }
        Record().RaggantsTarget(nullptr);
    }

    // "marked <units>; hunting <Raggants>; target <unit>; guard calm|berserk".
    std::string State()
    {
        std::string marked;
        std::string hunting;
        for (Entities::INodeDestroyable* unit : all) {
            const auto& buffs = dynamic_cast<Entities::INodeBuffable*>(unit)->GetBuffs();
            if (buffs.Has<Data::BuffRaggantBleedingTarget>()) marked += " " + Name(unit);
            if (buffs.Has<Data::BuffRaggantMovement>()) hunting += " " + Name(unit);
        }
        const bool berserk = guard->GetBuffs().Has<Data::BuffSepulchanBerserk>();
        auto* target = dynamic_cast<Entities::INode*>(Record().RaggantsTarget());
        return "marked" + marked + "; hunting" + hunting + "; target " + Name(target) + "; guard " +
               (berserk ? "berserk" : "calm");
    }

    // The guard's rage or calm as shown: waits, camera moves and effects, in order.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const auto& entry : stepsRead.All()) {
            if (auto* wait = entry.As<Blackbox::Steps::StepWait>()) {
                shown.push_back("wait " + std::to_string(wait->GetSeconds()).substr(0, 3));
            } else if (auto* camera = entry.As<Blackbox::Steps::StepCameraCenter>()) {
                shown.push_back("camera tolerance " + std::to_string(static_cast<int>(camera->GetTolerance())));
            } else if (auto* effect = entry.As<Blackbox::Steps::StepVFXPlay<Effects::VFX>>()) {
                shown.push_back(std::string("effect ") + (effect->GetVfx() ? effect->GetVfx()->GetGameObject()->Name() : "none"));
            }
        }
        return shown;
    }

    static TaskPtr Hit(Entities::INodeSkillable* source, Entities::INodeDestroyable* target, ATTACK attack = ATTACK::NORMAL)
    {
        auto pass = std::make_shared<TaskBattleGlobalRefresh>();
        pass->SetHit(source, target, std::make_shared<KindHit>(source, target, attack));
        return pass;
    }
    TaskPtr Kill(Entities::INodeDestroyable* dead)
    {
        dead->GetLife()->Set(TYPE::HEALTH, 0);
        auto pass = std::make_shared<TaskBattleGlobalRefresh>();
        pass->SetKill(warrior, dead);
        return pass;
    }
    static TaskPtr Revive(Entities::INodeDestroyable* unit)
    {
        unit->GetLife()->Set(TYPE::HEALTH, 1);
        auto pass = std::make_shared<TaskBattleGlobalRefresh>();
        pass->SetRevive(unit);
        return pass;
    }
    static TaskPtr Spawn(Entities::INode* unit)
    {
        auto pass = std::make_shared<TaskBattleGlobalRefresh>();
        pass->SetSpawn({unit});
        return pass;
    }
    // The guard at a share of its maximum health (exact for a half), raging or not.
    void Guard(int numerator, int denominator, bool berserk)
    {
        Entities::EntityLife* life = guard->GetLife();
        ASSERT_EQ(life->GetMax(TYPE::HEALTH) * numerator % denominator, 0) << "the guard's maximum does not divide";
        life->Set(TYPE::HEALTH, life->GetMax(TYPE::HEALTH) * numerator / denominator);
        if (berserk) ASSERT_NE(guard->GetBuffs().Add(config->buffUpdateSepulchanSpearBerserk), nullptr);
    }

    const Entities::EntityConfig* config = nullptr;
    std::shared_ptr<Entities::Player> neutral;
    Entities::INodeSkillable* raggantA = nullptr;
    Entities::INodeSkillable* raggantB = nullptr;
    Entities::INodeSkillable* raggantC = nullptr;
    Entities::NodeVexilSepulchanShield* guard = nullptr;
    Entities::INodeSkillable* stranger = nullptr;
    std::vector<Entities::INodeDestroyable*> all;
};

Entities::INodeDestroyable* D(Entities::INode* node) { return dynamic_cast<Entities::INodeDestroyable*>(node); }

// What is tested: how the Raggants' hunt and the shield guard's rage answer what happens in battle.
// Actions: from a calm battle (or one where Aldren or the guard was set up first), one reaction
// pass or rule task per row. Expected: the marks, the Raggants' movement buffs, the side's
// target and the guard's state below, the hunt restarted (its removal run) only where it moves,
// and the rage shown only when it changes.
TEST_F(RaggantHuntAndBerserkTest, ReactionsMoveTheHuntAndTheRage)
{
    const std::string calm = "marked; hunting; target none; guard calm";
    const std::string aldrenHunted = "marked Aldren; hunting Raggant A Raggant B Raggant C; target Aldren; guard calm";
    struct Row {
        const char* name;
        // Run before the row's action: the hunt on Aldren (a hit of his on Raggant A) and more.
        bool aldrenHunted;
        std::function<void()> prepare;
        std::function<TaskPtr()> action;
        std::string expected;
        int removals;
        std::vector<std::string> shown;
        // Run between the hunt and the action.
        std::function<void()> between = {};
    };
    const std::vector<std::string> rage{"wait 1.5", "camera tolerance 1", "effect sepulchanRageStart", "wait 1.0"};
    const std::vector<std::string> calming{"wait 1.5", "camera tolerance 1", "effect genericDebuffAdded", "wait 1.0"};
    const std::vector<Row> rows{
        {"a player's normal hit on a Raggant starts the hunt", false, {}, [&] { return Hit(commander, D(raggantA)); },
         aldrenHunted, 1, {}},
        {"a second hit by the hunted unit changes nothing", true, {}, [&] { return Hit(commander, D(raggantB)); },
         aldrenHunted, 0, {}},
        {"another player unit takes the mark", true, {}, [&] { return Hit(drudge, D(raggantB)); },
         "marked Drudge; hunting Raggant A Raggant B Raggant C; target Drudge; guard calm", 1, {}},
        {"an enemy's hit changes nothing", false, {}, [&] { return Hit(warrior, D(raggantA)); }, calm, 0, {}},
        {"a neutral unit's hit changes nothing", false, {}, [&] { return Hit(stranger, D(raggantA)); }, calm, 0, {}},
        {"an opportunity hit changes nothing", false, {}, [&] { return Hit(commander, D(raggantA), ATTACK::OPPORTUNITY); },
         calm, 0, {}},
        {"a counter-attack changes nothing", false, {}, [&] { return Hit(commander, D(raggantA), ATTACK::COUNTER_ATTACK); },
         calm, 0, {}},
        {"a hit on another kind changes nothing", false, {}, [&] { return Hit(commander, warrior); }, calm, 0, {}},
        {"the hunted unit's death ends the hunt", true, {}, [&] { return Kill(commander); }, calm, 1, {}},
        {"another death changes nothing", true, {}, [&] { return Kill(drudge); }, aldrenHunted, 0, {}},
        {"a Raggant revived during the hunt joins it", true, [&] { D(raggantC)->GetLife()->Set(TYPE::HEALTH, 0); },
         [&] { return Revive(D(raggantC)); }, aldrenHunted, 1, {}},
        {"another kind revived changes nothing", true, {}, [&] { return Revive(warrior); }, aldrenHunted, 0, {}},
        {"a Raggant spawned during the hunt joins it", true, {}, [&] { return Spawn(raggantC); }, aldrenHunted, 1, {},
         [&] { dynamic_cast<Entities::INodeBuffable*>(raggantC)->GetBuffs().Remove(config->buffRaggantMovement); }},
        {"the removal (stealth, battle end) ends the hunt", true, {}, [] { return std::make_shared<TaskRaggantBleedingTargetRemove>(); },
         calm, 1, {}},
        {"below half health the guard rages", false, [&] { Guard(5, 12, false); }, [&] { return Hit(commander, guard); },
         "marked; hunting; target none; guard berserk", 0, rage},
        {"above half health it calms down", false, [&] { Guard(7, 12, true); }, [&] { return Hit(commander, guard); }, calm,
         0, calming},
        {"at exactly half a calm guard stays calm", false, [&] { Guard(1, 2, false); },
         [&] { return std::make_shared<TaskSepulchanShieldBerserk>(guard); }, calm, 0, {}},
        {"at exactly half a raging guard keeps raging", false, [&] { Guard(1, 2, true); },
         [&] { return std::make_shared<TaskSepulchanShieldBerserk>(guard); }, "marked; hunting; target none; guard berserk", 0,
         {}},
        {"a dead guard changes nothing", false, [&] { Guard(0, 1, false); },
         [&] { return std::make_shared<TaskSepulchanShieldBerserk>(guard); }, calm, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calm();
        if (row.prepare) row.prepare();
        if (row.aldrenHunted) ASSERT_TRUE(Run(Hit(commander, D(raggantA)), 200));
        if (row.between) row.between();
        StandInCalls::Clear();
        ASSERT_TRUE(RunRead(row.action(), 300));
        Frames(80);
        EXPECT_EQ(State(), row.expected);
        EXPECT_EQ(Notes({"TaskRaggantBleedingTargetRemove"}).size(), static_cast<std::size_t>(row.removals));
        EXPECT_EQ(Shown(), row.shown);
    }
}

// What is tested: the side's Raggant target is recorded as the presentation reaches the hit.
// Actions: a presentation holds the timeline; Aldren hits Raggant A. Expected: the mark and the
// Raggants' buffs at once, the side's target only once the held step has played.
TEST_F(RaggantHuntAndBerserkTest, TheTargetIsRecordedWhenTheTimelineGetsThere)
{
    Calm();
    ASSERT_TRUE(RunRead(std::make_shared<HoldTimeline>(), 5));
    TaskPtr refresh = std::make_shared<TaskRaggantBleedingTargetRefresh>(commander, D(raggantA), false);
    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(refresh), done));
    for (int frame = 0; frame < 5 && !*done; ++frame) app->Tick();
    ASSERT_TRUE(*done);
    EXPECT_EQ(State(), "marked Aldren; hunting Raggant A Raggant B Raggant C; target none; guard calm");
    Frames(90);
    EXPECT_EQ(State(), "marked Aldren; hunting Raggant A Raggant B Raggant C; target Aldren; guard calm");
}

} // namespace
} // namespace RaggantHuntTests

namespace RaggantHuntTests {
namespace {

// What is tested: the hunt's rules run inside the rule that called them.
// Actions: a turn's main task is current; a hit starts the hunt, the hunted unit dies, a stealth
// or battle end runs the removal. Expected: each does its work (the hunt on Aldren, then none)
// and the turn stays the task manager's main task throughout.
TEST_F(RaggantHuntAndBerserkTest, TheHuntsRulesLeaveTheTurnsMainTaskInPlace)
{
    Calm();
    auto turn = std::make_shared<TurnStandIn>();
    ASSERT_TRUE(RunRead(turn, 5));
    ASSERT_EQ(BlackboxManager::GetCurrentTask(), turn);
    const std::string calm = "marked; hunting; target none; guard calm";
    const struct {
        const char* name;
        std::function<TaskPtr()> rule;
        std::string expected;
    } rows[] = {
        {"the hunt starts", [&] { return Hit(commander, D(raggantA)); },
         "marked Aldren; hunting Raggant A Raggant B Raggant C; target Aldren; guard calm"},
        {"the hunted unit dies", [&] { return Kill(commander); }, calm},
        {"the hunt is called off", [] { return std::make_shared<TaskRaggantBleedingTargetRemove>(); }, calm},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.expected == calm) ASSERT_TRUE(RunRead(Hit(commander, D(raggantA)), 200));
        ASSERT_TRUE(RunRead(row.rule(), 300));
        Frames(80);
        EXPECT_EQ(State(), row.expected);
        EXPECT_EQ(BlackboxManager::GetCurrentTask(), turn);
        commander->GetLife()->Set(TYPE::HEALTH, commander->GetLife()->GetMax(TYPE::HEALTH));
    }
}

} // namespace
} // namespace RaggantHuntTests
