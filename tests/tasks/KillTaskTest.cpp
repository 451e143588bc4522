#include "tasks/LifeTaskFixture.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffOthrinTech.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/CognitionGauge.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiBossDataBase.h"
#include "entities/KyrathiForgewright.h"
#include "entities/KyrathiForgewrightDataBase.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/Platform.h"
#include "helpers/NodeName.h"
#include "support/ReactionHookBuff.h"
#include "tasks/unitturn/TaskINodeSkillableKill.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"

#include <gtest/gtest.h>

#include <functional>

namespace LifeTaskTests {
namespace {

using UnitTurn::Tasks::TaskINodeSkillableKill;

// The buffs the unit holds but for a reanimation protocol and the reaction hook.
std::size_t Held(Entities::INodeBuffable* unit)
{
    std::size_t held = 0;
    if (!unit) return held;
    for (const auto& buff : unit->GetBuffs().GetList()) {
        const bool counted = !std::dynamic_pointer_cast<Data::BuffReanimationProtocolBeginTurn>(buff) &&
                             !std::dynamic_pointer_cast<SupportTests::ReactionHookBuff>(buff);
        held += counted ? 1 : 0;
    }
    return held;
}

// Listens to the kill event while it lives, noting "OnExecute <target> holding <n>" for each raise,
// n the buffs the target still holds then (see Held), and telling `heard`.
class KillListener {
public:
    explicit KillListener(std::function<void()> heard = {}) : heard(std::move(heard))
    {
        TaskINodeSkillableKill::OnExecute.Add({this, &KillListener::OnKill});
    }
    ~KillListener() { TaskINodeSkillableKill::OnExecute.Remove({this, &KillListener::OnKill}); }
    KillListener(const KillListener&) = delete;
    KillListener& operator=(const KillListener&) = delete;

    void OnKill(const Grids::IHitInfo& hit)
    {
        Entities::INodeDestroyable* target = hit.GetInfo()->GetTarget();
        const std::size_t held = Held(dynamic_cast<Entities::INodeBuffable*>(target));
        StandInCalls::Note("OnExecute " + Cindral::Config::NodeName::Of(target) + " holding " + std::to_string(held));
        if (heard) heard();
    }

private:
    std::function<void()> heard;
};

// The sect's commander spawned in one routine: the test units run a spawn's own routine only,
// not one it nests.
class SectCommander : public Entities::KyrathiForgewright {
public:
    Brasswick::Engine::Routine Spawn() override { return Entity::Spawn(); }
};

class KillTaskTest : public LifeTaskFixture {
protected:
    // Fervour twice and the commander's focus, newest last.
    void GiveBuffs(Entities::INodeBuffable& unit)
    {
        for (const char* name : {"Buff_Fervour", "Buff_Fervour", "Buff_CommanderFocus"}) {
            ASSERT_NE(unit.GetBuffs().Add(content.Named<Data::Buff>(name)), nullptr) << name;
        }
    }
    template <class E, class D>
    Entities::NodeControllable* SpawnKind(const char* definition, const char* name)
    {
        const int index = spawned++;
        return units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(1 + index % 8, 6 + index / 8), vexil);
    }
};

// The reaction passes show through the reactions of the target, which holds the hook, and of the
// killer, which holds it too.
const std::vector<std::string> kPrefixes{"hook", "OnExecute"};

// What is tested: every outcome of the kill rule, in the order of its calls.
// Actions: for each row, a fresh or reset target hit by the drudge (a trap: no source and no
// killer), with its health at 0 unless alive; forced or not; a normal or a critical hit.
// Expected: the kill's reaction pass (the target's death reactions, the killer's kill ones, the
// target's life ones; a revived boss's life ones), every buff removed before the event, the
// event once before the disintegration, the killer's refresh; the death played, and the unit
// down (its reanimation counting down), back up or gone as the rule says.
TEST_F(KillTaskTest, TheKillRuleDecidesBetweenKnockOutAndDeath)
{
    // Where the lanes stood when the event was raised: the refreshes come after it.
    std::size_t atEvent = 0;
    KillListener listener([&] {
        stepsRead.Record();
        atEvent = stepsRead.All().size();
    });
    // The warrior holds alien tech: a full state refresh refreshes it too.
    ASSERT_NE(warrior->GetBuffs().Add(content.Named<Data::BuffOthrinTech>("BuffOthrinTech_Beacon")), nullptr);
    ASSERT_NE(content.Named<Data::BuffReanimationProtocolBeginTurn>("BuffReanimationProtocol_Sect"), nullptr);
    ASSERT_NE(drudge->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);

    struct Row {
        const char* what;
        std::function<Entities::NodeControllable*()> target;
        bool alive;
        bool forced;
        HIT_TYPE hit;
        bool trap;
        std::vector<std::string> notes;
        std::function<void(Entities::NodeControllable&)> check;
        // After the event, the life bars put in their normal ("normal <unit>") or knocked-out
        // ("down <unit>") state, in order: a knock-out lays its unit's bar down, then its state
        // refresh does again; a revival's full refresh takes in the alien-tech holder; the
        // killer's refresh comes last.
        std::vector<std::string> refreshed;
    };
    auto risen = [&] { return SpawnRisen(true); };
    // A commander comes back through its reanimation protocol, while below its maximum.
    auto revivableCommander = [&](bool revivable) {
        auto& buffs = commander->GetBuffs();
        if (auto held = buffs.Get<Data::BuffReanimationProtocolBeginTurn>()) buffs.Remove(held, held->instanceNumber);
        if (revivable) {
            auto protocol = std::make_shared<Data::BuffReanimationProtocolBeginTurn>();
            protocol->reanimationMax = 1;
            buffs.Add(protocol);
        }
        return static_cast<Entities::NodeControllable*>(commander);
    };
    auto sectBoss = [&](int revivalsUsed) {
        auto* boss = SpawnKind<Entities::KyrathiBoss, Entities::KyrathiBossDataBase>("KyrathiBoss_Default", "Boss");
        boss->Record().isRevivable = true;
        auto protocol = std::dynamic_pointer_cast<Data::BuffReanimationProtocolBeginTurn>(
            boss->GetBuffs().Add(content.Named<Data::BuffReanimationProtocolBeginTurn>("BuffReanimationProtocol_Sect")));
        protocol->reanimationCount = revivalsUsed;
        return boss;
    };
    auto buffsKept = [](Entities::NodeControllable& unit) { EXPECT_EQ(Held(&unit), 3u); };
    auto buffsGone = [](Entities::NodeControllable& unit) { EXPECT_TRUE(unit.GetBuffs().GetList().empty()); };
    // The kill's reaction pass on the unit, then the event noting the buffs it still holds.
    auto killPass = [](const std::string& unit, int held, bool killer = true) {
        std::vector<std::string> notes{"hook die " + unit};
        if (killer) notes.push_back("hook kill Drudge " + unit);
        notes.push_back("hook life " + unit);
        notes.push_back("OnExecute " + unit + " holding " + std::to_string(held));
        return notes;
    };
    const std::vector<Row> rows{
        {"alive and not forced: nothing", risen, true, false, HIT_TYPE::HIT, false, {}, buffsKept, {}},
        {"alive and forced: death", risen, true, true, HIT_TYPE::HIT_CRITICAL, false,
         killPass("Risen", 0), buffsGone, {"normal Risen"}},
        {"player's commander, revivable", [&] { return revivableCommander(true); }, false, false, HIT_TYPE::HIT_CRITICAL, false,
         killPass("Aldren", 3), buffsKept, {"down Aldren", "down Aldren", "down Drudge"}},
        {"sect commander, revivable",
         [&] {
             auto* unit = SpawnKind<SectCommander, Entities::KyrathiForgewrightDataBase>(
                 "KyrathiForgewright_Default", "Sect");
             // The sect's commander is revivable while it carries its protocol and has not come back
             // yet; the protocol here has no reanimation left, so the commander stays down.
             auto protocol = std::dynamic_pointer_cast<Data::BuffReanimationProtocolBeginTurn>(
                 unit->GetBuffs().Add(content.Named<Data::BuffReanimationProtocolBeginTurn>("BuffReanimationProtocol_Sect")));
             protocol->reanimationCount = protocol->reanimationMax;
             return unit;
         },
         false, false, HIT_TYPE::HIT, false,
         killPass("Sect", 0),
         [](Entities::NodeControllable& unit) { EXPECT_EQ(unit.GetLife()->Get(TYPE::HEALTH), 0); }, {"down Sect", "down Sect", "down Drudge"}},
        {"sect boss with a revival left", [&] { return sectBoss(0); }, false, false, HIT_TYPE::HIT, false,
         {"OnExecute Boss holding 0", "hook life Boss"},
         [](Entities::NodeControllable& unit) {
             EXPECT_EQ(unit.GetLife()->Get(TYPE::HEALTH), 6);
             EXPECT_EQ(unit.GetLife()->GetMax(TYPE::HEALTH), 6);
             const auto protocol = unit.GetBuffs().Get<Data::BuffReanimationProtocolBeginTurn>();
             ASSERT_NE(protocol, nullptr);
             EXPECT_EQ(protocol->reanimationCount, 1) << "the protocol counts its revival";
         }, {"down Boss", "down Boss", "normal Boss", "normal Warrior", "normal Boss", "down Drudge"}},
        {"sect boss without revivals", [&] { return sectBoss(1); }, false, false, HIT_TYPE::HIT, false,
         {"OnExecute Boss holding 0"},
         [](Entities::NodeControllable& unit) { EXPECT_EQ(unit.GetLife()->Get(TYPE::HEALTH), 0); }, {"down Boss", "down Boss", "down Drudge"}},
        {"other revivable, normal hit: knock-out", risen, false, false, HIT_TYPE::HIT, false,
         killPass("Risen", 0), buffsGone, {"down Risen", "down Risen", "down Drudge"}},
        {"other revivable, critical hit: death", risen, false, false, HIT_TYPE::HIT_CRITICAL, false,
         killPass("Risen", 0), buffsGone, {"down Risen"}},
        {"a trap knocks out: no source, no killer to refresh", risen, false, false, HIT_TYPE::HIT, true,
         killPass("Risen", 0, false), buffsGone, {"down Risen", "down Risen"}},
        {"non-revivable commander: death", [&] { return revivableCommander(false); }, false, false, HIT_TYPE::HIT, false,
         killPass("Aldren", 0), buffsGone, {"down Aldren"}},
        {"other revivable, forced normal hit: death", risen, true, true, HIT_TYPE::HIT, false,
         killPass("Risen", 0), buffsGone, {"normal Risen"}},
    };
    // What becomes of each row's target: left alone, dead for good, down (knocked out, its
    // reanimation counting down) or back up after going down.
    enum class FATE { NONE, DEATH, DOWN, BACK };
    const FATE fates[] = {FATE::NONE, FATE::DEATH, FATE::DOWN, FATE::DOWN, FATE::BACK,
                          FATE::DOWN, FATE::DOWN, FATE::DEATH, FATE::DOWN, FATE::DEATH, FATE::DEATH};
    ASSERT_EQ(std::size(fates), rows.size());
    std::size_t index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const FATE fate = fates[index++];
        Entities::NodeControllable* target = row.target();
        ASSERT_NE(target, nullptr);
        for (const auto& buff : target->GetBuffs().Gets()) {
            if (buff && !std::dynamic_pointer_cast<Data::BuffReanimationProtocolBeginTurn>(buff)) target->GetBuffs().Remove(buff, buff->instanceNumber);
        }
        if (!target->GetBuffs().Has<Data::BuffReanimationProtocolBeginTurn>() || Entities::INodeExtensions::IsForgewright(target)) {
            GiveBuffs(*target);
        }
        ASSERT_NE(target->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
        target->GetLife()->Set(TYPE::HEALTH, row.alive ? 5 : 0);
        auto hit = std::make_shared<SampleHit>(row.trap ? nullptr : drudge, target, row.hit);
        auto kill = std::make_shared<TaskINodeSkillableKill>(row.trap ? nullptr : drudge, hit);
        if (row.forced) kill->SetForceSkill();
        // The dying hurt animation has ended, as the hit relay tells the death.
        target->Get()->TriggerEvent("Death_End");
        StandInCalls::Clear();
        atEvent = 0;
        // A revival plays its reanimation, then holds its lane 2 s.
        target->SetReviveCountdown(0);
        const int revivedBefore = target->GetRevivedTimes();
        const std::string name = target->GetGameObject()->Name();
        ASSERT_TRUE(RunRead(kill, 300));
        EXPECT_EQ(Notes(kPrefixes), row.notes);
        std::vector<std::string> refreshed;
        for (std::size_t at = atEvent; at < stepsRead.All().size(); ++at) {
            const auto& entry = stepsRead.All()[at];
            if (const auto* normal = entry.As<Timelines::StepHUDINodeDestroyableHealthSetStateNormal>()) {
                refreshed.push_back("normal " + Cindral::Config::NodeName::Of(normal->GetUnit()));
            } else if (const auto* down = entry.As<Timelines::StepHUDINodeDestroyableHealthSetStateRegenerate>()) {
                refreshed.push_back("down " + Cindral::Config::NodeName::Of(down->GetUnit()));
            }
        }
        EXPECT_EQ(refreshed, row.refreshed);
        row.check(*target);
        EXPECT_EQ(stepsRead.TextsOf({"StepNodeHudDisable"}).size(), fate == FATE::DEATH ? 1u : 0u)
            << "a death takes the unit out of play, its bar with it";
        const auto waits = stepsRead.TextsOf({"StepWaitForNodeEvent"});
        EXPECT_EQ(std::count(waits.begin(), waits.end(), "StepWaitForNodeEvent " + name + " Death_End"), fate == FATE::NONE ? 0 : 1)
            << "the death played";
        if (fate == FATE::DOWN) EXPECT_GT(target->GetReviveCountdown(), 0) << "its reanimation counting down";
        if (fate == FATE::NONE) EXPECT_EQ(target->GetReviveCountdown(), 0);
        EXPECT_EQ(target->GetRevivedTimes() - revivedBefore, fate == FATE::BACK ? 1 : 0);
    }
}

// What is tested: a listener of the kill event that goes stops being called.
// Actions: kill a risen warrior with a listener alive, then another after the listener is gone.
// Expected: one note for the first, none for the second; no subscription left behind.
TEST_F(KillTaskTest, TheKillEventForgetsAListenerThatIsGone)
{
    const auto before = TaskINodeSkillableKill::OnExecute.Count();
    {
        KillListener listener;
        auto* first = SpawnRisen(true, "First");
        first->GetLife()->Set(TYPE::HEALTH, 0);
        ASSERT_TRUE(Run(std::make_shared<TaskINodeSkillableKill>(drudge, std::make_shared<SampleHit>(drudge, first))));
        EXPECT_EQ(Notes({"OnExecute"}), (std::vector<std::string>{"OnExecute First holding 0"}));
    }
    EXPECT_EQ(TaskINodeSkillableKill::OnExecute.Count(), before);
    StandInCalls::Clear();
    auto* second = SpawnRisen(true, "Second");
    second->GetLife()->Set(TYPE::HEALTH, 0);
    ASSERT_TRUE(Run(std::make_shared<TaskINodeSkillableKill>(drudge, std::make_shared<SampleHit>(drudge, second))));
    EXPECT_TRUE(Notes({"OnExecute"}).empty());
}

// What is tested: a death pauses on the task's lane before the disintegration plays.
// Actions: kill the first lord with a critical hit on the lane CHARACTER_2, watching the achievements.
// Expected: nothing unlocked while the 0.2 s pause runs, its achievement once it is over.
TEST_F(KillTaskTest, ADeathPausesBeforeTheDisintegrationPlays)
{
    auto spy = AchievementSpy::Install();
    auto* lord = units.Spawn<Entities::VexilLordMorkhal>(
        *app, content.Named<Entities::VexilLordMorkhalDataBase>("VexilLordMorkhal_Default"), "Lord", grid->GetNode(10, 2), vexil);
    ASSERT_NE(lord, nullptr);
    lord->GetLife()->Set(TYPE::HEALTH, 0);
    // A full gauge: the lord's cognition is not collected, so no collection waits on the lane.
    Side(cindral)->GetNodePlayerData()->tacticalPoint = Entities::CognitionGauge::GetSize();
    auto kill = std::make_shared<TaskINodeSkillableKill>(drudge, std::make_shared<SampleHit>(drudge, lord, HIT_TYPE::HIT_CRITICAL));
    kill->SetStepLayer(LAYER::CHARACTER_2);
    lord->Get()->TriggerEvent("Death_End");
    NotesWhenDone(kill, {});
    Frames(3); // A step queued without the pause has played by now.
    EXPECT_TRUE(spy->unlocked.empty());
    // The achievement follows the lord's death clip (1 s) and phase-out on the lane.
    for (int frame = 0; frame < 180 && spy->unlocked.empty(); ++frame) app->Tick();
    EXPECT_EQ(spy->unlocked, (std::vector<std::string>{Brasswick::Platform::AchievementConfig::ACH_BASE_2().steamId}));
    Brasswick::Platform::Platform::ResetForTests();
}

} // namespace
} // namespace LifeTaskTests
