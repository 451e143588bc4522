#include "tasks/LifeTaskFixture.h"

#include "actions/ActionINodeDestroyableRevealLife.h"
#include "data/BuffBattleScout.h"
#include "data/BuffPlayerVexilReviveAccelerated.h"
#include "data/BuffShield.h"
#include "entities/CognitionGauge.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/VexilSpindrelRevenant.h"
#include "entities/VexilSpindrelRevenantDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/audio/AudioSystem.h"
#include "framework/Platform/Platform.h"
#include "helpers/NodeName.h"
#include "support/ReactionHookBuff.h"
#include "tasks/unitturn/TaskINodeDestroyableDamage.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeDestroyableKnockOut.h"
#include "tasks/unitturn/TaskINodeDestroyableRepair.h"
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace LifeTaskTests {
namespace {

using namespace UnitTurn::Tasks;
using Brasswick::Platform::AchievementConfig;

using LifeTaskFeedbackTest = LifeTaskFixture;

// Hears the units scanned for the first time, by name.
struct ScanListener {
    ScanListener() { Actions::ActionINodeDestroyableRevealLife::OnScanned.Add({this, &ScanListener::Heard}); }
    ~ScanListener() { Actions::ActionINodeDestroyableRevealLife::OnScanned.Remove({this, &ScanListener::Heard}); }
    ScanListener(const ScanListener&) = delete;
    ScanListener& operator=(const ScanListener&) = delete;
    void Heard(Entities::INodeDestroyable* unit) { scanned.push_back(Cindral::Config::NodeName::Of(unit)); }
    std::vector<std::string> scanned;
};

// How many objectives panel refreshes were queued once the note had been made (the reaction
// hook's, "hook life Aldren"); -1 when it never was.
int RefreshesAfterNote(const LaneReader& lanes, const std::string& note)
{
    const auto& notes = StandInCalls::Notes();
    const auto at = std::find(notes.begin(), notes.end(), note);
    if (at == notes.end()) return -1;
    int after = 0;
    for (const auto& entry : lanes.Of<Timelines::StepUIObjectivesRefreshBattle>()) {
        if (entry.notesBefore > static_cast<std::size_t>(at - notes.begin())) ++after;
    }
    return after;
}

// The cognition record of a collectable unit.
Entities::NodeControllableCollectableData& Collectable(Entities::NodeControllable& unit)
{
    return *std::dynamic_pointer_cast<Entities::NodeControllableCollectableData>(unit.Data());
}

// What is tested: when a hit reveals its target's life.
// Actions: damage the unscanned risen warrior with hits of the commander, with and without a
// battle scout, landed or dodged, and once the warrior is scanned.
// Expected: the target first scanned only for a landed scout hit on an unscanned target; the damage action always.
TEST_F(LifeTaskFeedbackTest, ABattleScoutsLandedHitRevealsAnUnscannedTarget)
{
    struct Row {
        const char* what;
        bool scout;
        HIT_TYPE type;
        bool scanned;
        bool reveal;
    };
    const std::vector<Row> rows{
        {"scout, landed", true, HIT_TYPE::HIT, false, true},
        {"scout, critical", true, HIT_TYPE::HIT_CRITICAL, false, true},
        {"scout, dodged", true, HIT_TYPE::DODGE, false, false},
        {"no scout", false, HIT_TYPE::HIT, false, false},
        {"already scanned", true, HIT_TYPE::HIT, true, false},
    };
    const auto scoutBuff = content.Named<Data::BuffBattleScout>("BuffBattleScout_Spotter");
    ASSERT_NE(scoutBuff, nullptr);
    ScanListener scans;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* enemy = SpawnRisen(true);
        enemy->SetHasBeenInMainLumivell(row.scanned);
        if (row.scout) commander->GetBuffs().Add(scoutBuff);
        StandInCalls::Clear();
        ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableDamage>(enemy, std::make_shared<SampleHit>(commander, enemy, row.type),
                                                                     nullptr)));
        EXPECT_EQ(Notes({"Action", "Damaged"}), (std::vector<std::string>{"Damaged Risen"}));
        EXPECT_EQ(scans.scanned, row.reveal ? std::vector<std::string>{"Risen"} : std::vector<std::string>{});
        EXPECT_EQ(Entities::INodeDestroyableExtensions::IsScanned(enemy), row.scanned || row.reveal);
        scans.scanned.clear();
        if (row.scout) commander->GetBuffs().Remove(scoutBuff);
    }
}

// What is tested: the shields that absorbed points of a hit, and the player's unit hiding its bar.
// Actions: the warrior hits the commander through its own shield (4 points, absorbs 4), the
// risen ally's shield (4, absorbs 1) and a shield entry that absorbed nothing, dialogs off.
// Expected: the emptied shield is removed, the other keeps 3 and refreshes its icons, the
// untouched one is skipped; the damage shown without its text; the bar hides only after 2.5 s.
TEST_F(LifeTaskFeedbackTest, ShieldsLoseWhatTheyAbsorbedAndThePlayersUnitHidesItsBarLater)
{
    const auto prism = content.Named<Data::BuffShield>("BuffShield_PrismShield");
    ASSERT_NE(prism, nullptr);
    auto* ally = SpawnRisen(false, "Ally");
    auto own = std::dynamic_pointer_cast<Data::BuffShield>(commander->GetBuffs().Add(prism));
    auto near = std::dynamic_pointer_cast<Data::BuffShield>(ally->GetBuffs().Add(prism));
    ASSERT_TRUE(own && near);
    auto hit = std::make_shared<SampleHit>(warrior, commander);
    for (auto [unit, shield, damage] : {std::tuple{static_cast<Entities::INodeBuffable*>(commander), own, 4},
                                        std::tuple{static_cast<Entities::INodeBuffable*>(ally), near, 1},
                                        std::tuple{static_cast<Entities::INodeBuffable*>(ally), near, 0}}) {
        hit->shields.emplace_back(unit, shield);
        hit->shields.back().damage = damage;
    }
    auto task = std::make_shared<TaskINodeDestroyableDamage>(commander, hit, nullptr);
    task->SetDisableDialog(true).SetDisableDialogDamage(true);
    ASSERT_TRUE(RunRead(task));

    EXPECT_EQ(Notes({"Action", "Damaged", "TaskINodeBuffable"}), (std::vector<std::string>{"Damaged Aldren"}));
    EXPECT_EQ(stepsRead.TextsOf({"StepINodeBuffableRefresh"}), (std::vector<std::string>{"StepINodeBuffableRefresh Ally"}));
    const auto hides = stepsRead.Of<Timelines::StepHUDINodeDestroyableHealthHide>();
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(hides[0].Text(), "StepHUDINodeDestroyableHealthHide Aldren");
    for (const auto& text : stepsRead.Of<Timelines::StepHUDINodeTextInfoShow>()) {
        EXPECT_NE(text.As<Timelines::StepHUDINodeTextInfoShow>()->GetNodeName(), "Aldren") << "no damage text, no reaction";
    }
    EXPECT_FALSE(commander->GetBuffs().Has<Data::BuffShield>());
    EXPECT_EQ(near->shieldAmount, 3);
    Frames(60); // 2 s after the hit: the bar still shows.
    EXPECT_FALSE(hides[0].step->IsCompleted());
    Frames(20);
    EXPECT_TRUE(hides[0].step->IsCompleted());

    // An enemy keeps its bar.
    StandInCalls::Clear();
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableDamage>(warrior, std::make_shared<SampleHit>(commander, warrior), nullptr)));
    Frames(90);
    EXPECT_EQ(Notes({"Action", "Damaged"}), (std::vector<std::string>{"Damaged Warrior"}));
    EXPECT_TRUE(stepsRead.Of<Timelines::StepHUDINodeDestroyableHealthHide>().empty());
}

// What is tested: a repair acts on the hit's target, whatever unit the task was made for.
// Actions: repair with a hit on the damaged commander (2 health, 1 physical armour) from a task made for the warrior.
// Expected: the commander's pools grow by the hit's values, the healed total shows over it; the repair's
// reaction pass on it (its life reactions, the objectives), the turn-order refresh.
TEST_F(LifeTaskFeedbackTest, RepairHealsTheHitsTarget)
{
    auto* life = commander->GetLife();
    ASSERT_GE(life->GetMax(TYPE::HEALTH), 3);
    life->Set(TYPE::HEALTH, 1);
    const int armour = life->Get(TYPE::ARMOR_PHYSICAL);
    life->Set(TYPE::ARMOR_PHYSICAL, 0);
    const int warriorHealth = warrior->GetLife()->Get(TYPE::HEALTH);
    auto hit = std::make_shared<SampleHit>(drudge, commander);
    hit->values.Set(TYPE::HEALTH, 2);
    hit->values.Set(TYPE::ARMOR_PHYSICAL, 1);
    ASSERT_NE(commander->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableRepair>(warrior, hit)));
    EXPECT_EQ(life->Get(TYPE::HEALTH), 3);
    const auto texts = stepsRead.Of<Timelines::StepHUDINodeTextInfoShow>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().As<Timelines::StepHUDINodeTextInfoShow>()->GetNodeName(), "Aldren") << "the healed total over it";
    EXPECT_EQ(life->Get(TYPE::ARMOR_PHYSICAL), std::min(1, armour));
    EXPECT_EQ(warrior->GetLife()->Get(TYPE::HEALTH), warriorHealth);
    EXPECT_EQ(Notes({"Action", "Task", "hook"}), (std::vector<std::string>{"hook life Aldren"}));
    EXPECT_EQ(RefreshesAfterNote(stepsRead, "hook life Aldren"), 1) << "the objectives refreshed once, after the hook";
    EXPECT_EQ(stepsRead.TextsOf(std::vector<std::string>{"StepUITurnEntitiesRefresh", "StepUIObjectivesRefreshBattle"}),
              (std::vector<std::string>{"StepUIObjectivesRefreshBattle", "StepUITurnEntitiesRefresh"}));
}

// What is tested: a knock-out, for a cognition source and another unit, and the reanimation delay.
// Actions: knock the risen warrior out with the commander beside it, then again while the enemy
// side holds a one-turn acceleration; knock the commander out.
// Expected: the source's refresh and the commander's collection, then the state refresh; the downed bars;
// countdowns 3, then 2; the commander, down too, has no collection.
TEST_F(LifeTaskFeedbackTest, AKnockOutLaysTheUnitDownAndOffersItsCognition)
{
    auto* enemy = SpawnRisen(true);
    enemy->GetLife()->Set(TYPE::HEALTH, 0);
    const int points = Collectable(*enemy).tacticalPoint;
    // The commander stands beside the downed unit: in reach of its cognition.
    ContentUnits::Place(*commander, grid->GetNode(2, 6));
    auto side = Side(cindral)->GetNodePlayerData();
    const int gauge = side->tacticalPoint;
    const std::vector<std::string> downAndCollected{"StepHUDINodeDestroyableHealthSetStateRegenerate", "StepUICognitionPointsGain"};
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableKnockOut>(enemy)));
    EXPECT_EQ(stepsRead.TextsOf(downAndCollected),
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetStateRegenerate Risen", "StepUICognitionPointsGain",
                                        "StepHUDINodeDestroyableHealthSetStateRegenerate Risen"}))
        << "the knock-out lays the bar down, the commander collects, then the state refresh lays it down again";
    EXPECT_EQ(side->tacticalPoint, gauge + points);
    EXPECT_EQ(Collectable(*enemy).tacticalPoint, 0);
    EXPECT_EQ(stepsRead.TextsOf(MarkStepText::kCognitionBars),
              (std::vector<std::string>{"StepHUDTacticalPointBarShow Risen " + std::to_string(points),
                                        "StepHUDTacticalPointBarHide Risen"}))
        << "the downed unit lit as a source with its bar, hidden again once the commander took all its points";
    EXPECT_EQ(LifeBarSteps(), (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetRegeneratePercent Risen 3/3",
                                                        "StepHUDINodeDestroyableHealthSetRegeneratePercent Risen 3/3"}))
        << "the knock-out's life update, then the state refresh's";
    EXPECT_EQ(enemy->GetReviveCountdown(), 3);

    Side(vexil)->GetNodePlayerData()->buffs.Add(
        content.Named<Data::BuffPlayerVexilReviveAccelerated>("BuffPlayerVexilReviveAccelerated_Quickening"));
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableKnockOut>(enemy)));
    EXPECT_EQ(enemy->GetReviveCountdown(), 2);

    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableKnockOut>(commander)));
    EXPECT_EQ(stepsRead.TextsOf(downAndCollected),
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetStateRegenerate Aldren"}))
        << "laid down, without a collection";
    EXPECT_GT(commander->GetReviveCountdown(), 0) << "the commander is down";
}

// What is tested: a revival waits for the timeline to empty, before and after its work.
// Actions: queue the commander's 2.5 s bar hide, then revive the knocked-out risen warrior,
// once with its own health and once with 7.
// Expected: the revival only after the hide; half the maximum (5), then 7; the refreshes and
// the revival's reaction pass (the unit's life reactions, the objectives); its own steps played
// by the time it ends; the revival counted.
TEST_F(LifeTaskFeedbackTest, ARevivalWaitsForAnEmptyTimelineBeforeAndAfter)
{
    auto* enemy = SpawnRisen(true);
    enemy->GetLife()->Set(TYPE::HEALTH, 0);
    ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableDamage>(commander, std::make_shared<SampleHit>(warrior, commander), nullptr)));
    ASSERT_NE(enemy->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
    const auto hides = stepsRead.Of<Timelines::StepHUDINodeDestroyableHealthHide>();
    ASSERT_EQ(hides.size(), 1u);
    StandInCalls::Clear();
    stepsRead.Clear();
    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::make_shared<TaskINodeDestroyableRevive>(enemy), done));
    bool revivedBeforeTheHide = false;
    for (int frame = 0; frame < 200 && !*done; ++frame) {
        if (!hides[0].step->IsCompleted() && !Notes({"Action", "Task", "hook"}).empty()) revivedBeforeTheHide = true;
        stepsRead.Tick(*app);
    }
    ASSERT_TRUE(*done);
    EXPECT_FALSE(revivedBeforeTheHide) << "the revival waits for the commander's bar hide";
    EXPECT_EQ(Notes({"Action", "Task", "hook"}), (std::vector<std::string>{"hook life Risen"}));
    EXPECT_EQ(RefreshesAfterNote(stepsRead, "hook life Risen"), 1) << "the objectives refreshed once, after the hook";
    EXPECT_EQ(stepsRead.TextsOf(std::vector<std::string>{"StepUITurnEntitiesRefresh", "StepHUDTacticalPointBarShow",
                                                         "StepHUDTacticalPointBarHide", "StepUIObjectivesRefreshBattle"}),
              (std::vector<std::string>{"StepUITurnEntitiesRefresh", "StepHUDTacticalPointBarHide Risen",
                                        "StepUIObjectivesRefreshBattle"}))
        << "standing again it offers no cognition";
    EXPECT_EQ(stepsRead.TextsOf({"StepHUDINodeDestroyableHealthSetStateNormal"}),
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetStateNormal Risen",
                                        "StepHUDINodeDestroyableHealthSetStateNormal Risen"}))
        << "the state refresh updates the life bars once more";
    EXPECT_EQ(enemy->GetLife()->Get(TYPE::HEALTH), 5);
    EXPECT_EQ(enemy->GetRevivedTimes(), 1);

    enemy->GetLife()->Set(TYPE::HEALTH, 0);
    // A revival plays its reanimation, then holds its lane 2 s.
    ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableRevive>(enemy, 7), 120));
    EXPECT_EQ(enemy->GetLife()->Get(TYPE::HEALTH), 7);
}

// What is tested: the phantom construct's presence sound comes back with it.
// Actions: revive the knocked-out construct whose presence loops on a catalogued sound, ticking half a second past its revival.
// Expected: the presence playing again, fading in over 1 s (about half volume by then).
TEST_F(LifeTaskFeedbackTest, ThePhantomConstructsPresenceSoundFadesBackIn)
{
    app->Audio().LoadTable();
    auto* construct = units.Spawn<Entities::VexilSpindrelRevenant>(
        *app, content.Named<Entities::VexilSpindrelRevenantDataBase>("VexilSpindrelRevenant_Default"), "Construct",
        grid->GetNode(10, 2), vexil);
    ASSERT_NE(construct, nullptr);
    ASSERT_TRUE(construct->sfxPresenceEvent->Create("event:/SFX/M_Sfx_Opportunity"));
    construct->GetLife()->Set(TYPE::HEALTH, 0);
    ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableRevive>(construct), 120));
    Frames(10);
    EXPECT_TRUE(construct->sfxPresenceEvent->IsPlaying() || construct->sfxPresenceEvent->IsStarting());
    EXPECT_GT(construct->sfxPresenceEvent->Volume(), 0.2f);
    EXPECT_LT(construct->sfxPresenceEvent->Volume(), 0.9f);
}

// What is tested: the cognition a disintegrated enemy hands to the player's side.
// Actions: disintegrate risen warriors holding 3 points while the player's gauge has room for 2, then with a full gauge.
// Expected: a collection of 2 (the side full, 1 point left on the unit); with a full gauge no
// collection (the unit keeps its 3); the state refresh and the despawn every time.
TEST_F(LifeTaskFeedbackTest, DisintegrationCollectsWhatTheGaugeHasRoomFor)
{
    const int gauge = Entities::CognitionGauge::GetSize();
    ASSERT_GE(gauge, 2);
    struct Row {
        const char* what;
        int sidePoints;
        int unitPointsLeft;
    };
    const std::vector<Row> rows{
        {"room for 2", gauge - 2, 1},
        {"full gauge", gauge, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* enemy = SpawnRisen(true);
        enemy->GetLife()->Set(TYPE::HEALTH, 0);
        Collectable(*enemy).tacticalPoint = 3;
        auto side = Side(cindral)->GetNodePlayerData();
        side->tacticalPoint = row.sidePoints;
        ASSERT_TRUE(RunRead(std::make_shared<TaskINodeDestroyableDisintegrate>(enemy, commander)));
        EXPECT_EQ(stepsRead.TextsOf({"StepHUDINodeDestroyableHealthSetStateRegenerate"}),
                  (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetStateRegenerate Risen"}))
            << "the state refresh lays the fallen unit's bar down";
        EXPECT_FALSE(Cindral::Config::Search::Nodes.Contains(enemy->Get())) << "despawned";
        EXPECT_EQ(side->tacticalPoint, gauge);
        EXPECT_EQ(Collectable(*enemy).tacticalPoint, row.unitPointsLeft);
    }
}

// What is tested: the achievements a boss unlocks as it is disintegrated.
// Actions: disintegrate the first lord, then the overlord at countdown 100, 99 and without a save, then a warrior.
// Expected: ACH_BASE_2; ACH_BASE_21 only; 21 and 22; 21 only; nothing.
TEST_F(LifeTaskFeedbackTest, BossesUnlockTheirAchievementsByExactClass)
{
    auto spy = AchievementSpy::Install();
    const auto lord = content.Named<Entities::VexilLordMorkhalDataBase>("VexilLordMorkhal_Default");
    const auto overlord = content.Named<Entities::VexilLordVelkhorDataBase>("VexilLordVelkhor_Default");
    ASSERT_TRUE(lord && overlord);
    const std::string a2 = AchievementConfig::ACH_BASE_2().steamId, a21 = AchievementConfig::ACH_BASE_21().steamId,
                      a22 = AchievementConfig::ACH_BASE_22().steamId;
    ASSERT_FALSE(a21.empty() || a21 == a22);

    struct Row {
        const char* what;
        bool overlordRow;
        std::optional<int> countdown;
        std::vector<std::string> unlocked;
    };
    const std::vector<Row> rows{
        {"first lord", false, 100, {a2}},
        {"overlord at 100", true, 100, {a21}},
        {"overlord at 99", true, 99, {a21, a22}},
        {"overlord without a save", true, std::nullopt, {a21}},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.countdown) UseSaveWithVexilLife(0).OverallVexilCountdown(*row.countdown);
        else Cindral::Saves::SaveManager::Unload();
        Entities::INodeDestroyable* boss = nullptr;
        auto* cell = grid->GetNode(10 + 2 * (index % 2), 2 + 2 * (index / 2));
        ++index;
        if (row.overlordRow) boss = units.Spawn<Entities::VexilLordVelkhor>(*app, overlord, "Overlord", cell, vexil);
        else boss = units.Spawn<Entities::VexilLordMorkhal>(*app, lord, "Lord", cell, vexil);
        ASSERT_NE(boss, nullptr);
        spy->unlocked.clear();
        ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableDisintegrate>(boss, commander)));
        // The achievement follows the enemy's phase-out on the lane.
        for (int frame = 0; frame < 90 && spy->unlocked.empty(); ++frame) app->Tick();
        EXPECT_EQ(spy->unlocked, row.unlocked);
    }
    spy->unlocked.clear();
    ASSERT_TRUE(Run(std::make_shared<TaskINodeDestroyableDisintegrate>(warrior, commander)));
    EXPECT_TRUE(spy->unlocked.empty());
    Brasswick::Platform::Platform::ResetForTests();
}

} // namespace
} // namespace LifeTaskTests
